"""Shared palette, outline weight and SVG helpers for the game's sprites.

Every picture is written as plain SVG that SDL2_image's built-in rasterizer draws: paths, basic shapes,
groups with transforms, linear and radial gradients, opacity. No text, filters, masks, clips or <use>.
"""
import os

OUT = "#2a1e36"      # the one outline colour
LW = 5               # outline weight of characters, bosses and big pieces
LW_ICON = 4          # outline weight of icons of 96 px and less

P = {
    "skin": "#f7cba3", "skin_d": "#d8946c", "blush": "#f08a8a",
    "red": "#e0463e", "red_d": "#9c2630", "red_l": "#ff7a5e",
    "steel": "#c3cfdc", "steel_d": "#74849a", "steel_l": "#f2f7fb",
    "gold": "#f7c23e", "gold_d": "#c07a16", "gold_l": "#fff0a0",
    "blue": "#3f82e0", "blue_d": "#22468f", "blue_l": "#8cc4ff",
    "robe": "#f6f2e8", "robe_d": "#c9c0ae",
    "green": "#44b86c", "green_d": "#1f7442", "green_l": "#9be38c",
    "mana": "#45a8ff", "mana_d": "#1d5fc4", "mana_l": "#c8ecff",
    "purple": "#8d5ad8", "purple_d": "#4f2d8f", "purple_l": "#c6a2ff",
    "teal": "#2bb7a8", "teal_d": "#126d6a", "teal_l": "#8ff0d8",
    "orange": "#f08a2c", "orange_d": "#a84e14", "orange_l": "#ffc46e",
    "brown": "#8a5a3a", "brown_d": "#553421", "brown_l": "#c08a5c",
    "grey": "#9aa3ad", "grey_d": "#5c6570", "grey_l": "#d7dde3",
    "dark": "#3a2f4d", "white": "#ffffff", "eye": "#241a30",
    "grass": "#6cc25a", "grass_d": "#3f8f3e", "dirt": "#c9a270", "dirt_d": "#9d7750",
    "sky": "#8fd3ff", "sky_l": "#e3f6ff",
}

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites", "game")


def hexrgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    ra, rb = hexrgb(a), hexrgb(b)
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(ra, rb))


def light(c, t=0.35):
    return mix(c, "#ffffff", t)


def dark(c, t=0.3):
    return mix(c, "#1a1024", t)


class Svg:
    """One picture: gradients are collected in <defs>, shapes appended in order."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.ids = set()

    # gradients (objectBoundingBox units unless a user-space box is given)
    def lin(self, gid, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        if gid in self.ids:
            return f"url(#{gid})"
        self.ids.add(gid)
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        if not user:   # the rasterizer reads box units only as percentages
            x1, y1, x2, y2 = (_pc(v) for v in (x1, y1, x2, y2))
        s = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a != 1 else "") + "/>"
                    for o, c, a in _stops(stops))
        self.defs.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{units}>{s}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        if gid in self.ids:
            return f"url(#{gid})"
        self.ids.add(gid)
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        if not user:
            cx, cy, r = _pc(cx), _pc(cy), _pc(r)
            fx, fy = (None, None) if fx is None else (_pc(fx), _pc(fy))
        f = f' fx="{fx}" fy="{fy}"' if fx is not None else ""
        s = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a != 1 else "") + "/>"
                    for o, c, a in _stops(stops))
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"{f}{units}>{s}</radialGradient>')
        return f"url(#{gid})"

    def shade(self, c, hi=0.35, lo=0.22):
        """The soft shading of a surface: light at the top, the colour, a little darker at the bottom."""
        return self.lin("sh" + c.lstrip("#") + f"{int(hi*100)}{int(lo*100)}",
                        [(0, light(c, hi)), (0.55, c), (1, dark(c, lo))])

    def ball(self, c, hi=0.55, lo=0.3):
        """Round shading with the light from the upper left."""
        return self.rad("bl" + c.lstrip("#") + f"{int(hi*100)}{int(lo*100)}",
                        [(0, light(c, hi)), (0.62, c), (1, dark(c, lo))], cx=0.4, cy=0.34, r=0.8)

    def add(self, s):
        self.body.append(s)
        return self

    def g(self, inner, transform=None, opacity=None):
        t = f' transform="{transform}"' if transform else ""
        o = f' opacity="{opacity}"' if opacity is not None else ""
        self.body.append(f"<g{t}{o}>")
        inner()
        self.body.append("</g>")

    def open(self, transform=None, opacity=None):
        t = f' transform="{transform}"' if transform else ""
        o = f' opacity="{opacity}"' if opacity is not None else ""
        self.body.append(f"<g{t}{o}>")

    def close(self):
        self.body.append("</g>")

    def path(self, d, fill="none", stroke=OUT, sw=LW, op=None, cap="round", join="round", extra=""):
        self.body.append(_shape("path", f'd="{d}"', fill, stroke, sw, op, cap, join, extra))

    def circle(self, cx, cy, r, fill="none", stroke=OUT, sw=LW, op=None, extra=""):
        self.body.append(_shape("circle", f'cx="{cx}" cy="{cy}" r="{r}"', fill, stroke, sw, op, None, None, extra))

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=OUT, sw=LW, op=None, extra=""):
        self.body.append(_shape("ellipse", f'cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}"', fill, stroke, sw, op, None, None, extra))

    def rect(self, x, y, w, h, rx=0, fill="none", stroke=OUT, sw=LW, op=None, extra=""):
        self.body.append(_shape("rect", f'x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}"', fill, stroke, sw, op, None, "round", extra))

    def shadow(self, cx, cy, rx, ry, op=0.28):
        self.ellipse(cx, cy, rx, ry, fill="#1a1024", stroke=None, op=op)

    def text(self):
        head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">\n'
        defs = ("<defs>\n" + "\n".join(self.defs) + "\n</defs>\n") if self.defs else ""
        return head + defs + "\n".join(self.body) + "\n</svg>\n"


def _pc(v):
    return f"{v * 100:g}%"


def _stops(stops):
    for s in stops:
        if len(s) == 2:
            yield s[0], s[1], 1
        else:
            yield s


def _shape(tag, geo, fill, stroke, sw, op, cap, join, extra):
    a = [f"<{tag} {geo}", f'fill="{fill}"']
    if stroke:
        a.append(f'stroke="{stroke}" stroke-width="{sw}"')
        if cap:
            a.append(f'stroke-linecap="{cap}"')
        if join:
            a.append(f'stroke-linejoin="{join}"')
    if op is not None:
        a.append(f'opacity="{op}"')
    if extra:
        a.append(extra)
    return " ".join(a) + "/>"


WRITTEN = []


def save(path, svg, border=None):
    """Writes sprites/game/<path>.svg (and its nine-slice side file when a border is given)."""
    full = os.path.join(ROOT, path + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(svg.text())
    side = os.path.join(ROOT, path + ".sprite.json")
    if border:
        with open(side, "w") as f:
            f.write('{"border": [%d, %d, %d, %d]}\n' % tuple(border))
    elif os.path.exists(side):
        os.remove(side)
    WRITTEN.append((path, svg.w, svg.h))


def star(cx, cy, r1, r2, n=5, rot=-90):
    import math
    pts = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def rays(s, cx, cy, r, n, half, fill, op):
    """n wedges from (cx, cy) out to r, each 2 * half degrees wide, the first pointing right."""
    import math
    for i in range(n):
        a0, a1 = math.radians(i * 360 / n - half), math.radians(i * 360 / n + half)
        s.path(f"M{cx},{cy} L{cx + r * math.cos(a0):.0f},{cy + r * math.sin(a0):.0f} "
               f"L{cx + r * math.cos(a1):.0f},{cy + r * math.sin(a1):.0f} Z", fill=fill, stroke=None, op=op)


def fireball(s, tail, tail_stops, cx, cy, r, edge, sw, ids=("tail", "core")):
    """A shot flying left: a tail fading out behind it (tail_stops, left to right) and a white-hot core."""
    s.path(tail, fill=s.lin(ids[0], tail_stops, 0, 0, 1, 0), stroke=None)
    s.circle(cx, cy, r, fill=s.rad(ids[1], [(0, "#ffffff"), (0.4, "#ffe27a"), (1, edge)]), stroke=OUT, sw=sw)


def hit_star(s, x, y, r, inner, sw):
    """The star a damaged frame shows where the blow landed."""
    s.path(star(x, y, r, inner, 8), fill="#fff3b0", stroke=OUT, sw=sw)


def save_frames(path, draw, frames):
    """Saves <path>_<frame> for each (frame, drawing arguments...) of a character's drawing."""
    for frame, *args in frames:
        save(f"{path}_{frame}", draw(*args))


def sparkle(cx, cy, r):
    """Four-point twinkle."""
    k = r * 0.22
    return (f"M{cx},{cy-r} Q{cx+k},{cy-k} {cx+r},{cy} Q{cx+k},{cy+k} {cx},{cy+r} "
            f"Q{cx-k},{cy+k} {cx-r},{cy} Q{cx-k},{cy-k} {cx},{cy-r} Z")


def embed(s, other, x, y, k=1.0, extra=""):
    """Draws another picture inside this one at (x, y), scaled by k; its gradient ids get a unique prefix."""
    import re
    embed.n = getattr(embed, "n", 0) + 1
    pre = f"e{embed.n}_"
    ren = lambda t: re.sub(r'url\(#([^)]+)\)', lambda m: f"url(#{pre}{m.group(1)})", re.sub(r'id="([^"]+)"', lambda m: f'id="{pre}{m.group(1)}"', t))
    s.defs += [ren(d) for d in other.defs]
    s.body.append(f'<g transform="translate({x} {y}) scale({k}) {extra}">')
    s.body += [ren(b) for b in other.body]
    s.body.append("</g>")
