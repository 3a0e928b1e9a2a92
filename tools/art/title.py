"""The logo, the start button, the title veil and the banners."""
import math
from common import Svg, save, P, OUT, LW, light, dark, star, sparkle

LETTERS = [
    "M80,70 L80,250",
    "M80,70 L138,70 Q188,70 188,114 Q188,158 138,158 L80,158",
    "M80,158 L148,158 Q202,158 202,204 Q202,250 148,250 L80,250",
    "M252,132 L252,250", "M252,180 Q262,132 318,134",
    "M364,150 L364,250",
    "M418,132 L418,250", "M418,180 Q424,132 468,132 Q514,132 514,182 L514,250",
    "M682,190 Q682,132 626,132 Q570,132 570,190 Q570,250 626,250 Q682,250 682,190", "M682,62 L682,250",
    "M740,62 L740,218 Q740,250 770,250",
    "M812,192 L916,192 Q916,132 864,132 Q810,132 810,190 Q810,250 866,250 Q902,250 918,234",
]


def logo():
    s = Svg(960, 340)
    # a sword lying behind the name
    s.open("rotate(-8 480 170)")
    s.path("M40,186 L800,186 L860,200 L800,214 L40,214 Z", fill=s.lin("lb", [(0, P["steel_l"]), (1, P["steel_d"])]), stroke=OUT, sw=6)
    s.rect(8, 188, 30, 24, rx=6, fill=s.shade(P["brown"]), stroke=OUT, sw=5)
    s.circle(8, 200, 13, fill=s.ball(P["gold"]), stroke=OUT, sw=5)
    s.rect(32, 150, 20, 100, rx=8, fill=s.shade(P["gold"]), stroke=OUT, sw=6)
    s.close()
    d = " ".join(LETTERS)
    s.open("translate(6 12)")
    s.path(d, stroke="#1a1024", sw=58, op=0.45)
    s.close()
    s.path(d, stroke=OUT, sw=58)
    s.path(d, stroke=s.lin("lg", [(0, "#fff6b0"), (0.45, "#ffc93e"), (1, "#f07a1e")], 0, 60, 0, 260, user=True), sw=42)
    s.open("translate(-3 -6)")
    s.path(d, stroke="#ffffff", sw=7, op=0.45)
    s.close()
    # the dot of the i: a mana gem
    s.path("M364,62 L390,96 L364,128 L338,96 Z", fill=s.shade(P["mana"], 0.6, 0.2), stroke=OUT, sw=7)
    s.path("M356,84 L364,74", stroke="#ffffff", sw=5)
    for x, y, r in ((42, 70, 20), (930, 110, 16), (612, 60, 14), (230, 300, 12)):
        s.path(sparkle(x, y, r), fill="#ffffff", stroke=OUT, sw=3)
    return s


def start_button(pressed):
    s = Svg(420, 140)
    y = 10 if pressed else 0
    s.rect(6, 20, 408, 114, rx=56, fill=dark(P["green_d"], 0.3), stroke=None)
    s.rect(6, 6 + y, 408, 118 - y, rx=56, fill=s.shade(P["green"] if not pressed else dark(P["green"], 0.12), 0.45, 0.2), stroke=OUT, sw=6)
    s.rect(30, 16 + y, 360, 28, rx=14, fill="#ffffff", stroke=None, op=0.4 if not pressed else 0.2)
    s.path(f"M34,{80 + y} Q34,{110 + y} 70,{112 + y}", stroke="#ffffff", sw=5, op=0.3)
    return s


def backdrop():
    s = Svg(1920, 1080)
    s.rect(0, 0, 1920, 1080, fill=s.rad("veil", [(0, "#fff2c8", 0.15), (0.45, "#1a1024", 0.25), (1, "#1a1024", 0.7)], 0.5, 0.4, 0.75), stroke=None)
    for i in range(16):
        a = math.radians(-90 + i * 22.5)
        x1, y1 = 960 + 1400 * math.cos(a - 0.05), 430 + 1400 * math.sin(a - 0.05)
        x2, y2 = 960 + 1400 * math.cos(a + 0.05), 430 + 1400 * math.sin(a + 0.05)
        s.path(f"M960,430 L{x1:.0f},{y1:.0f} L{x2:.0f},{y2:.0f} Z", fill="#fff2c8", stroke=None, op=0.06)
    return s


def lines_plate():
    """The plate behind the three title lines: a dark glassy board with a gold trim and end studs."""
    w, h = 1100, 280
    s = Svg(w, h)
    s.rect(8, 16, w - 16, h - 22, rx=48, fill="#1a1024", stroke=None, op=0.3)
    s.rect(8, 8, w - 16, h - 22, rx=48, fill=s.lin("lp", [(0, "#4a3870", 0.82), (1, "#231936", 0.86)]), stroke=OUT, sw=LW)
    s.rect(22, 20, w - 44, h - 46, rx=36, fill="none", stroke=P["gold_l"], sw=3, op=0.55)
    s.rect(60, 26, w - 120, 16, rx=8, fill="#ffffff", stroke=None, op=0.1)
    for x in (22, w - 22):
        s.path(f"M{x},{h / 2 - 22} L{x + 14},{h / 2 - 7} L{x},{h / 2 + 8} L{x - 14},{h / 2 - 7} Z", fill=s.shade(P["gold"]), stroke=OUT, sw=3.5)
    return s


def ribbon(w, h, c, trim, kind):
    s = Svg(w, h)
    cy = h / 2 + {"bosskill": 12, "victory": 12, "fever": 20}.get(kind, 0)
    bh = 120 if w <= 1000 else 136
    top, bot = cy - bh / 2, cy + bh / 2
    # folded tails
    for sx in (1, -1):
        x0 = w / 2 - sx * (w / 2 - 8)
        x1 = w / 2 - sx * (w / 2 - 150)
        s.path(f"M{x0},{top + 22} L{x1},{top + 22} L{x1},{bot + 22} L{x0},{bot + 22} L{x0 + sx * 44},{cy + 22} Z", fill=s.shade(dark(c, 0.25), 0.2, 0.2), stroke=OUT, sw=LW)
        s.path(f"M{x1},{bot + 22} L{x1 + sx * 40},{bot} L{x1 + sx * 40},{bot + 22} Z", fill=dark(c, 0.5), stroke=OUT, sw=4)
    x0, x1 = 110, w - 110
    s.path(f"M{x0},{top} Q{w/2},{top - 18} {x1},{top} L{x1},{bot} Q{w/2},{bot - 18} {x0},{bot} Z", fill=s.shade(c, 0.4, 0.25), stroke=OUT, sw=LW)
    s.path(f"M{x0 + 14},{top + 12} Q{w/2},{top - 4} {x1 - 14},{top + 12}", stroke=trim, sw=6)
    s.path(f"M{x0 + 14},{bot - 12} Q{w/2},{bot - 28} {x1 - 14},{bot - 12}", stroke=trim, sw=6)
    if kind == "levelup":
        for x, y, r in ((60, 40, 22), (w - 60, 40, 22), (160, h - 18, 14), (w - 160, h - 18, 14)):
            s.path(star(x, y, r, r * 0.45), fill=s.shade(P["gold"]), stroke=OUT, sw=3.5)
        up = lambda x: s.path(f"M{x},{top - 4} L{x + 26},{top + 24} L{x + 12},{top + 24} L{x + 12},{top + 48} L{x - 12},{top + 48} L{x - 12},{top + 24} L{x - 26},{top + 24} Z",
                              fill=s.shade(P["gold"]), stroke=OUT, sw=4)
        up(w / 2)
    elif kind == "fever":
        for i in range(9):
            x = 150 + i * (w - 300) / 8
            hgt = 46 + 20 * (i % 2)
            s.path(f"M{x - 30},{top + 6} Q{x - 26},{top - hgt * 0.6} {x},{top - hgt} Q{x + 8},{top - hgt * 0.5} {x + 30},{top + 6} Z",
                   fill=s.lin("fl", [(0, "#fff3a0"), (0.5, "#ffb13e"), (1, "#ff5a2a")]), stroke=OUT, sw=4)
        s.path(f"M{x0},{top} Q{w/2},{top - 18} {x1},{top} L{x1},{bot} Q{w/2},{bot - 18} {x0},{bot} Z", fill=s.shade(c, 0.4, 0.25), stroke=OUT, sw=LW)
        s.path(f"M{x0 + 14},{top + 12} Q{w/2},{top - 4} {x1 - 14},{top + 12}", stroke=trim, sw=6)
        s.path(f"M{x0 + 14},{bot - 12} Q{w/2},{bot - 28} {x1 - 14},{bot - 12}", stroke=trim, sw=6)
    elif kind == "bosskill":
        cx = w / 2
        s.path(f"M{cx - 62},{top + 8} L{cx - 48},{top - 36} L{cx},{top - 54} L{cx + 48},{top - 36} L{cx + 62},{top + 8} Z", fill=s.shade(P["steel"]), stroke=OUT, sw=LW)
        s.path(f"M{cx},{top - 46} Q{cx + 34},{top - 46} {cx + 34},{top - 14} Q{cx + 34},{top} {cx + 24},{top + 4} L{cx + 24},{top + 14} L{cx - 24},{top + 14} L{cx - 24},{top + 4} Q{cx - 34},{top} {cx - 34},{top - 14} Q{cx - 34},{top - 46} {cx},{top - 46} Z",
               fill=s.ball(P["robe"], 0.3, 0.25), stroke=OUT, sw=4)
        s.circle(cx - 13, top - 18, 8, fill=OUT, stroke=None)
        s.circle(cx + 13, top - 18, 8, fill=OUT, stroke=None)
        for sx in (-1, 1):
            s.path(f"M{cx + sx * 80},{top - 40} L{cx + sx * 200},{top + 4}", stroke=OUT, sw=16)
            s.path(f"M{cx + sx * 80},{top - 40} L{cx + sx * 200},{top + 4}", stroke=P["steel_l"], sw=8)
    elif kind == "victory":
        cx = w / 2
        for sx in (-1, 1):
            for i in range(6):
                t = i / 5
                x = cx + sx * (190 + 170 * t)
                y = top - 4 - 40 * math.sin(t * math.pi * 0.9)
                s.ellipse(round(x, 1), round(y, 1), 22, 11, fill=s.shade(P["green"]), stroke=OUT, sw=3.5,
                          extra=f'transform="rotate({sx * (20 + 30 * t):.0f} {x:.1f} {y:.1f})"')
        s.path(f"M{cx - 70},{top + 6} L{cx - 80},{top - 58} L{cx - 36},{top - 26} L{cx},{top - 70} L{cx + 36},{top - 26} L{cx + 80},{top - 58} L{cx + 70},{top + 6} Z",
               fill=s.shade(P["gold"], 0.5), stroke=OUT, sw=LW)
        for x, col in ((cx - 36, P["red"]), (cx, P["mana"]), (cx + 36, P["green"])):
            s.circle(x, top - 12, 8, fill=col, stroke=OUT, sw=3)
        for x, y, r in ((70, 50, 22), (w - 70, 50, 22), (40, h - 40, 14), (w - 40, h - 40, 14)):
            s.path(sparkle(x, y, r), fill="#ffffff", stroke=OUT, sw=3)
    return s


def build():
    save("title/logo", logo())
    save("title/start_button", start_button(False))
    save("title/start_button_pressed", start_button(True))
    save("title/backdrop", backdrop())
    save("title/lines_plate", lines_plate())
    save("title/banner_levelup", ribbon(1000, 220, P["blue"], P["gold_l"], "levelup"))
    save("title/banner_fever", ribbon(1000, 220, "#ff6a2a", "#fff0a0", "fever"))
    save("title/banner_bosskill", ribbon(1000, 220, P["red"], P["gold_l"], "bosskill"))
    save("title/banner_victory", ribbon(1100, 260, P["gold"], "#ffffff", "victory"))
