"""Rolling stones and lane alarms; fever runes, button, guide, sunburst, lights and vignette."""
import math
import random
from common import Svg, save, P, OUT, LW, LW_ICON, light, dark, star, sparkle, rays


def stone(kind):
    s = Svg(128, 128)
    rnd = random.Random(kind + 3)
    base = ["#9aa3ad", "#8d9a82", "#b8664a"][kind]
    pts = []
    for i in range(11):
        a = math.radians(i * 360 / 11)
        r = 56 + rnd.uniform(-5, 4)
        pts.append(f"{64 + r * math.cos(a):.1f},{64 + r * math.sin(a):.1f}")
    s.path("M" + " L".join(pts) + " Z", fill=s.ball(base, 0.45, 0.35), stroke=OUT, sw=LW)
    s.path("M30,40 Q40,24 60,20", stroke="#ffffff", sw=5, op=0.5)
    for _ in range(4):
        x, y, r = rnd.uniform(38, 92), rnd.uniform(40, 96), rnd.uniform(5, 9)
        s.ellipse(round(x, 1), round(y, 1), round(r, 1), round(r * 0.7, 1), fill=dark(base, 0.25), stroke=None, op=0.7)
    if kind == 1:   # moss
        s.path("M14,70 Q20,40 48,30 Q40,48 54,52 Q30,60 28,84 Q18,82 14,70 Z", fill=s.shade(P["green"]), stroke=OUT, sw=3.5)
        s.path("M80,108 Q96,96 110,80 Q112,98 100,110 Z", fill=s.shade(P["green"]), stroke=OUT, sw=3)
    elif kind == 2:  # cracks with a hot glow
        s.path("M40,30 L58,52 L50,70 L70,88 L66,108 M58,52 L84,48 L98,62", stroke=OUT, sw=7)
        s.path("M40,30 L58,52 L50,70 L70,88 L66,108 M58,52 L84,48 L98,62", stroke="#ffb04a", sw=3)
    else:
        s.path("M46,60 L62,72 L58,90 M80,34 L88,50", stroke=dark(base, 0.4), sw=4)
    return s


def alarm_line():
    s = Svg(256, 40)
    s.rect(0, 4, 256, 32, rx=16, fill=s.lin("al", [(0, "#ff3a3a", 0), (0.5, "#ff3a3a", 0.45), (1, "#ff3a3a", 0)], 0, 0, 0, 1), stroke=None)
    s.rect(4, 13, 248, 14, rx=7, fill=s.lin("ac", [(0, "#ffe0d0"), (0.5, "#ff5a4a"), (1, "#d02a2a")], 0, 0, 0, 1), stroke=OUT, sw=3)
    s.rect(12, 15, 232, 4, rx=2, fill="#ffffff", stroke=None, op=0.55)
    return s


def warn_sign(fill):
    s = Svg(128, 128)
    tri = "M64,10 Q70,10 74,17 L120,100 Q124,112 112,114 L16,114 Q4,112 8,100 L54,17 Q58,10 64,10 Z"
    if fill:
        s.path(tri, fill=s.shade("#ff4a3a", 0.4, 0.2), stroke=OUT, sw=LW)
        s.path("M64,24 L110,104 L18,104 Z", fill="none", stroke="#ffd23a", sw=5, join="round")
        s.path("M64,44 L64,78", stroke=OUT, sw=16)
        s.path("M64,44 L64,78", stroke="#ffffff", sw=9)
        s.circle(64, 94, 8, fill="#ffffff", stroke=OUT, sw=3.5)
    else:
        s.path(tri, fill="#2a1e36", stroke=OUT, sw=LW, op=0.45)
        s.path("M64,24 L110,104 L18,104 Z", fill="none", stroke="#ffffff", sw=3, op=0.35)
    return s


# fever
def rune(kind):
    s = Svg(96, 128)
    if kind == "back":
        s.path("M48,6 L88,30 L88,98 L48,122 L8,98 L8,30 Z", fill="#2a1e36", stroke=OUT, sw=LW_ICON, op=0.75)
        s.path("M48,18 L78,36 L78,92 L48,110 L18,92 L18,36 Z", fill="none", stroke="#ffffff", sw=2.5, op=0.3)
        return s
    c = ["#ff7a2a", "#ff3a8a"][kind]
    s.path("M48,6 L88,30 L88,98 L48,122 L8,98 L8,30 Z", fill=s.shade(c, 0.5, 0.25), stroke=OUT, sw=LW_ICON)
    s.path("M48,18 L78,36 L78,92 L48,110 L18,92 L18,36 Z", fill="none", stroke="#fff3c0", sw=3)
    glyph = ["M48,30 L48,98 M30,48 L48,64 L66,48 M34,82 L62,82", "M32,34 L64,94 M64,34 L32,94 M48,28 L48,100"][kind]
    s.path(glyph, stroke=OUT, sw=11)
    s.path(glyph, stroke="#ffffff", sw=5)
    s.path("M18,36 L48,18", stroke="#ffffff", sw=4, op=0.6)
    return s


def flame(s, cx, cy, k, fill):
    s.path(f"M{cx},{cy - 56 * k} Q{cx + 20 * k},{cy - 30 * k} {cx + 34 * k},{cy - 8 * k} Q{cx + 44 * k},{cy + 40 * k} {cx},{cy + 46 * k} "
           f"Q{cx - 44 * k},{cy + 40 * k} {cx - 34 * k},{cy - 8 * k} Q{cx - 26 * k},{cy - 24 * k} {cx - 14 * k},{cy - 30 * k} Q{cx - 12 * k},{cy - 12 * k} {cx - 2 * k},{cy - 10 * k} Q{cx - 6 * k},{cy - 36 * k} {cx},{cy - 56 * k} Z",
           fill=fill, stroke=OUT, sw=LW)


def fever_button(kind):
    s = Svg(200, 200)
    if kind == "glow":
        s.circle(100, 100, 98, fill=s.rad("gl", [(0, "#ffffff", 0), (0.62, "#ffffff", 0.0), (0.75, "#ffffff", 0.9), (1, "#ffffff", 0)]), stroke=None)
        for a in range(0, 360, 30):
            x, y = 100 + 90 * math.cos(math.radians(a)), 100 + 90 * math.sin(math.radians(a))
            s.path(sparkle(round(x, 1), round(y, 1), 8 if a % 60 else 12), fill="#ffffff", stroke=None)
        return s
    ready = kind == "ready"
    rim = "#ff8a2a" if ready else "#b8b0c4"
    s.circle(100, 108, 86, fill=dark(rim, 0.45), stroke=None)
    s.circle(100, 100, 86, fill=s.shade(rim, 0.4, 0.25), stroke=OUT, sw=LW)
    s.circle(100, 100, 68, fill=s.rad("fi" + kind, [(0, "#fff4d0" if ready else "#ffffff"), (1, "#ffb04a" if ready else "#d8d2e0")]), stroke=OUT, sw=3.5)
    flame(s, 100, 104, 1.0, s.lin("fl" + kind, [(0, "#fff3a0"), (0.5, "#ffb13e"), (1, "#ff4a2a")] if ready else [(0, "#ffffff"), (1, "#a8a0b4")]))
    flame(s, 100, 118, 0.5, "#fff6c8" if ready else "#f4f0f8")
    s.ellipse(78, 48, 30, 12, fill="#ffffff", stroke=None, op=0.45, extra='transform="rotate(-25 78 48)"')
    return s


def touch_guide():
    s = Svg(120, 120)
    s.circle(40, 36, 30, fill="none", stroke="#ffffff", sw=5, op=0.8)
    s.circle(40, 36, 18, fill="none", stroke="#ffffff", sw=3, op=0.5)
    s.path("M36,40 L36,84 Q28,78 22,80 Q14,84 20,92 L40,114 L94,114 Q102,94 100,78 L100,62 Q100,54 92,54 Q86,54 84,60 Q84,50 76,50 Q68,50 66,58 Q66,48 58,48 Q50,48 50,56 L50,40 Q50,30 43,30 Q36,30 36,40 Z",
           fill=s.shade("#ffffff", 0.0, 0.12), stroke=OUT, sw=LW_ICON)
    s.path("M66,58 L66,74 M84,60 L84,76", stroke=OUT, sw=3)
    return s


def sunburst():
    s = Svg(1024, 1024)
    s.circle(512, 512, 510, fill=s.rad("sb", [(0, "#ffffff", 0.9), (0.3, "#ffffff", 0.4), (1, "#ffffff", 0)]), stroke=None)
    # the rays end inside the picture and fade out before it, so the grown burst shows no square edge
    fade = s.rad("sr", [(0, "#ffffff"), (0.6, "#ffffff", 0.6), (1, "#ffffff", 0)], cx=512, cy=512, r=508, user=True)
    rays(s, 512, 512, 508, 24, 3.5, fade, 0.28)
    return s


def light_beam():
    s = Svg(200, 1200)
    s.path("M80,0 L120,0 L200,1200 L0,1200 Z", fill=s.lin("lb", [(0, "#ffffff", 0.95), (0.7, "#ffffff", 0.35), (1, "#ffffff", 0)], 0, 0, 0, 1), stroke=None)
    s.path("M92,0 L108,0 L130,1200 L70,1200 Z", fill=s.lin("lk", [(0, "#ffffff", 1), (1, "#ffffff", 0)], 0, 0, 0, 1), stroke=None)
    return s


def vignette():
    s = Svg(1920, 1080)
    s.rect(0, 0, 1920, 1080, fill=s.rad("vg", [(0, "#ff8a2a", 0), (0.6, "#ff8a2a", 0.05), (0.85, "#ff5a1a", 0.35), (1, "#c02a4a", 0.65)], 0.5, 0.5, 0.62), stroke=None)
    return s


def build():
    for k in range(3):
        save(f"stone/stone_{k}", stone(k))
    save("stone/alarm_line", alarm_line(), (24, 0, 24, 0))
    save("stone/alarm_fill", warn_sign(True))
    save("stone/alarm_back", warn_sign(False))
    save("fever/rune_back", rune("back"))
    save("fever/rune_0", rune(0))
    save("fever/rune_1", rune(1))
    save("fever/button", fever_button("idle"))
    save("fever/button_ready", fever_button("ready"))
    save("fever/button_glow", fever_button("glow"))
    save("fever/touch_guide", touch_guide())
    save("fever/bg", sunburst())
    save("fever/light", light_beam())
    save("fever/vignette", vignette())
