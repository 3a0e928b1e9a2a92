"""Shots, the laser, mana orbs, coins and small effects."""
import math
from common import Svg, save, P, OUT, LW, LW_ICON, light, dark, star, sparkle, fireball


def slash():
    s = Svg(200, 220)
    s.path("M70,10 Q196,40 186,118 Q176,190 78,212 Q150,160 150,110 Q150,54 70,10 Z",
           fill=s.lin("sl", [(0, "#ffffff", 0.0), (0.3, P["mana_l"], 0.7), (0.6, "#ffffff", 1), (1, P["mana_l"], 0.2)], 0, 0, 0, 1),
           stroke=None)
    s.path("M84,22 Q180,56 172,118 Q164,176 96,200 Q160,150 160,112 Q160,60 84,22 Z", fill="#ffffff", stroke=None, op=0.95)
    s.path("M70,10 Q196,40 186,118 Q176,190 78,212", stroke=P["blue_l"], sw=3, op=0.7)
    for x, y, r in ((184, 40, 10), (196, 150, 8), (120, 10, 7)):
        s.path(sparkle(x - 6, y, r), fill="#ffffff", stroke=None)
    return s


def enemy_shot():
    s = Svg(56, 40)
    fireball(s, "M22,6 Q40,8 54,20 Q40,32 22,34 Z", [(0, "#ffb040", 0.9), (1, "#ff6a20", 0)], 20, 20, 15, "#ff7a2a", 3.5)
    s.circle(15, 15, 4, fill="#ffffff", stroke=None, op=0.9)
    return s


def laser():
    s = Svg(512, 72)
    s.rect(2, 4, 508, 64, rx=32, fill=s.lin("lg", [(0, P["purple_l"], 0), (0.25, P["purple"], 0.6), (0.5, "#ff7af0", 0.9), (0.75, P["purple"], 0.6), (1, P["purple_l"], 0)]), stroke=None)
    s.rect(6, 18, 500, 36, rx=18, fill=s.lin("lc", [(0, "#ffd6fb"), (0.5, "#ffffff"), (1, "#ffd6fb")]), stroke=None)
    s.rect(12, 30, 488, 12, rx=6, fill="#ffffff", stroke=None)
    for x in range(60, 460, 70):
        s.path(f"M{x},24 L{x+26},24", stroke="#ffffff", sw=3, op=0.7)
    return s


def mana_orb():
    s = Svg(64, 64)
    s.circle(32, 32, 31, fill=s.rad("halo", [(0, P["mana_l"], 0.8), (0.6, P["mana"], 0.35), (1, P["mana"], 0)]), stroke=None)
    s.circle(32, 32, 18, fill=s.ball(P["mana"], 0.6, 0.35), stroke=OUT, sw=3.5)
    s.path(sparkle(32, 32, 10), fill="#ffffff", stroke=None)
    s.ellipse(25, 24, 5, 3, fill="#ffffff", stroke=None, op=0.8, extra='transform="rotate(-35 25 24)"')
    return s


def coin(size=48):
    s = Svg(size, size)
    k = size / 48
    s.open(f"scale({k})")
    s.circle(24, 25, 20, fill=P["gold_d"], sw=3.5)
    s.circle(24, 23, 19, fill=s.ball(P["gold"], 0.6, 0.2), sw=3.5)
    s.circle(24, 23, 12.5, fill="none", stroke=P["gold_d"], sw=2.5)
    s.path(star(24, 23, 8, 3.6), fill=P["gold_l"], stroke=P["gold_d"], sw=1.8)
    s.path("M12,16 Q16,9 24,8", stroke="#ffffff", sw=2.5, op=0.8)
    s.close()
    return s


def bomb():
    s = Svg(240, 180)
    pts = []
    n = 14
    for i in range(n * 2):
        a = math.radians(i * 180 / n - 90)
        rx, ry = (114, 84) if i % 2 == 0 else (74, 54)
        wob = 1 + 0.08 * math.sin(i * 2.3)
        pts.append(f"{120 + rx * wob * math.cos(a):.1f},{90 + ry * wob * math.sin(a):.1f}")
    d = "M" + " L".join(pts) + " Z"
    s.path(d, fill=s.rad("bo", [(0, "#fff7c0"), (0.5, "#ffc23e"), (1, "#ff6a2a")]), stroke=OUT, sw=LW)
    pts = []
    for i in range(n * 2):
        a = math.radians(i * 180 / n - 80)
        rx, ry = (80, 58) if i % 2 == 0 else (56, 40)
        pts.append(f"{120 + rx * math.cos(a):.1f},{90 + ry * math.sin(a):.1f}")
    s.path("M" + " L".join(pts) + " Z", fill="#fff4b0", stroke=None, op=0.9)
    for x, y, r in ((30, 24, 12), (214, 30, 10), (210, 156, 12), (26, 150, 9)):
        s.circle(x, y, r, fill=s.ball(P["grey"], 0.4, 0.3), sw=3)
    return s


def hit_spark():
    s = Svg(96, 96)
    s.path(star(48, 48, 44, 14, 8, -90), fill="#fff3b0", stroke=OUT, sw=3.5)
    s.path(star(48, 48, 24, 9, 8, -68), fill="#ffffff", stroke=None)
    return s


def heal_plus():
    s = Svg(64, 64)
    s.circle(32, 32, 30, fill=s.rad("hp", [(0, P["green_l"], 0.7), (1, P["green_l"], 0)]), stroke=None)
    s.path("M24,10 L40,10 L40,24 L54,24 L54,40 L40,40 L40,54 L24,54 L24,40 L10,40 L10,24 L24,24 Z",
           fill=s.shade(P["green"], 0.5, 0.2), stroke=OUT, sw=LW_ICON)
    s.path("M28,16 L28,28 L16,28", stroke="#ffffff", sw=3, op=0.7)
    return s


def build():
    save("fx/slash", slash())
    save("fx/enemy_shot", enemy_shot())
    save("fx/laser", laser(), (40, 0, 40, 0))
    save("fx/mana_orb", mana_orb())
    save("fx/coin", coin())
    save("fx/bomb", bomb())
    save("fx/hit_spark", hit_spark())
    save("fx/heal_plus", heal_plus())
