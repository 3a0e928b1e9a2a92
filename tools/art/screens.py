"""The result screen, the victory windows and trophy, and the tutorial pages."""
import math
from common import Svg, save, P, OUT, LW, LW_ICON, light, dark, star, sparkle, embed, rays
from hud import bar_back, bar_fill, counter_back, icon_heart, icon_level, icon_record
from fx import coin, mana_orb
import heroes
import enemies
import hud
import hazards
import field


def stamp():
    s = Svg(128, 128)
    red = "#e0303a"
    s.circle(64, 64, 56, fill="none", stroke=red, sw=9, op=0.95)
    s.circle(64, 64, 44, fill="none", stroke=red, sw=3.5, op=0.95)
    for a in range(0, 360, 45):
        x, y = 64 + 50 * math.cos(math.radians(a + 22.5)), 64 + 50 * math.sin(math.radians(a + 22.5))
        s.path(star(round(x, 1), round(y, 1), 5, 2.2), fill=red, stroke=None)
    s.path("M38,64 L56,84 L92,42", stroke=red, sw=14)
    s.circle(64, 64, 60, fill=red, stroke=None, op=0.08)
    return s


def taunt(kind):
    s = Svg(112, 112)
    c = "#c8343a"
    s.circle(56, 60, 50, fill=dark("#3b2f52", 0.3), stroke=None)
    s.circle(56, 56, 50, fill=s.ball(c, 0.45, 0.3), stroke=OUT, sw=LW_ICON)
    s.path("M18,30 Q10,8 22,0 Q26,18 36,24 Z M94,30 Q102,8 90,0 Q86,18 76,24 Z", fill=s.shade(P["robe"], 0.4, 0.3), stroke=OUT, sw=3.5)
    if kind == 0:   # puzzled
        s.ellipse(40, 52, 9, 11, fill="#ffffff", stroke=OUT, sw=3)
        s.ellipse(72, 52, 11, 13, fill="#ffffff", stroke=OUT, sw=3)
        s.circle(42, 54, 5, fill=OUT, stroke=None)
        s.circle(74, 54, 6, fill=OUT, stroke=None)
        s.path("M28,36 L50,40 M62,30 Q74,22 86,32", stroke=OUT, sw=5)
        s.ellipse(56, 82, 8, 6, fill="#5a1424", stroke=OUT, sw=3)
    else:           # smirk
        s.path("M30,52 Q40,44 50,52 M62,52 Q72,44 82,52", stroke=OUT, sw=5)
        s.path("M28,40 L50,46 M84,40 L62,46", stroke=OUT, sw=5)
        s.path("M36,76 Q60,84 82,68", stroke=OUT, sw=5)
        s.path("M70,74 L74,82 L78,72", fill="#ffffff", stroke=OUT, sw=2.5)
        s.ellipse(30, 66, 6, 4, fill=P["blush"], stroke=None, op=0.8)
        s.ellipse(84, 62, 6, 4, fill=P["blush"], stroke=None, op=0.8)
    return s


def speech():
    s = Svg(220, 120)
    s.path("M30,6 L190,6 Q214,6 214,30 L214,66 Q214,90 190,90 L70,90 L36,114 L44,90 L30,90 Q6,90 6,66 L6,30 Q6,6 30,6 Z",
           fill=s.lin("sp", [(0, "#ffffff"), (1, "#efe6d4")]), stroke=OUT, sw=LW_ICON)
    s.rect(22, 12, 176, 10, rx=5, fill="#ffffff", stroke=None, op=0.8)
    return s


def score_icon(kind):
    if kind == "stage":
        return icon_level()
    if kind == "gold":
        return coin(64)
    s = Svg(64, 64)
    if kind == "kill":
        s.open("rotate(-40 32 32)")
        s.rect(28, 4, 8, 40, rx=2, fill=s.lin("kb", [(0, P["steel_l"]), (1, P["steel_d"])], 0, 0, 1, 0), stroke=OUT, sw=3)
        s.rect(18, 42, 28, 7, rx=3, fill=s.shade(P["gold"]), stroke=OUT, sw=3)
        s.rect(29, 48, 6, 12, rx=2, fill=P["brown"], stroke=OUT, sw=2.5)
        s.close()
        s.open("rotate(40 32 32)")
        s.rect(28, 4, 8, 40, rx=2, fill=s.lin("kb", [(0, P["steel_l"]), (1, P["steel_d"])], 0, 0, 1, 0), stroke=OUT, sw=3)
        s.rect(18, 42, 28, 7, rx=3, fill=s.shade(P["gold"]), stroke=OUT, sw=3)
        s.rect(29, 48, 6, 12, rx=2, fill=P["brown"], stroke=OUT, sw=2.5)
        s.close()
    elif kind == "damage":
        s.path("M32,58 Q6,40 6,22 Q6,6 20,6 Q28,6 32,16 Q36,6 44,6 Q58,6 58,22 Q58,40 32,58 Z", fill=s.ball(P["red"], 0.4, 0.3), stroke=OUT, sw=3.5)
        s.path("M32,16 L26,28 L36,36 L28,50", stroke=OUT, sw=6)
        s.path("M32,16 L26,28 L36,36 L28,50", stroke="#ffffff", sw=2.5)
    else:
        s.path("M16,6 L48,6 L48,22 Q48,42 32,44 Q16,42 16,22 Z", fill=s.shade(P["gold"], 0.5), stroke=OUT, sw=3.5)
        s.path("M16,12 Q4,12 6,22 Q8,30 18,30 M48,12 Q60,12 58,22 Q56,30 46,30", stroke=OUT, sw=4)
        s.rect(27, 42, 10, 10, fill=P["gold_d"], stroke=OUT, sw=3)
        s.rect(16, 52, 32, 8, rx=3, fill=s.shade(P["brown"]), stroke=OUT, sw=3)
        s.path(star(32, 22, 8, 3.5), fill=P["gold_l"], stroke=None)
    return s


def window():
    s = Svg(420, 280)
    s.rect(10, 14, 404, 262, rx=10, fill="#1a1024", stroke=None, op=0.3)
    s.rect(4, 4, 404, 262, rx=10, fill=s.lin("wb", [(0, "#f4f2f8"), (1, "#d6d2e0")]), stroke=OUT, sw=LW_ICON)
    s.rect(4, 4, 404, 50, rx=10, fill=s.lin("wt", [(0, "#6aa8ff"), (1, "#2a5fc4")], 0, 0, 1, 0), stroke=OUT, sw=LW_ICON)
    s.rect(14, 10, 300, 12, rx=6, fill="#ffffff", stroke=None, op=0.3)
    s.rect(358, 13, 36, 32, rx=6, fill=s.shade("#e8464a", 0.4, 0.2), stroke=OUT, sw=3)
    s.path("M368,21 L384,37 M384,21 L368,37", stroke="#ffffff", sw=4.5)
    # alert icon
    s.circle(62, 126, 32, fill=s.ball("#ffc23e", 0.5, 0.25), stroke=OUT, sw=LW_ICON)
    s.path("M62,106 L62,130", stroke=OUT, sw=9)
    s.circle(62, 144, 5, fill=OUT, stroke=None)
    # an empty button at the bottom (the game writes its label)
    s.rect(150, 202, 120, 44, rx=8, fill=s.lin("wk", [(0, "#ffffff"), (1, "#c8c4d4")]), stroke=OUT, sw=3)
    s.rect(156, 208, 108, 32, rx=6, fill="none", stroke="#2a5fc4", sw=2, op=0.6)
    return s


def trophy():
    s = Svg(640, 520)
    s.circle(320, 240, 250, fill=s.rad("tg", [(0, "#fff6c0", 0.95), (0.5, "#ffd24a", 0.35), (1, "#ffd24a", 0)]), stroke=None)
    # rays short enough to stay inside the picture, fading out before their tips
    glow = s.rad("tr", [(0, "#fff3b0"), (0.55, "#fff3b0", 0.7), (1, "#fff3b0", 0)], cx=320, cy=240, r=236, user=True)
    rays(s, 320, 240, 236, 16, 4, glow, 0.6)
    gold = s.lin("cup", [(0, "#fff6b0"), (0.4, P["gold"]), (1, P["gold_d"])], 0, 0, 1, 0)
    s.path("M206,120 Q140,116 140,180 Q140,250 236,262", stroke=OUT, sw=30)
    s.path("M206,120 Q140,116 140,180 Q140,250 236,262", stroke=P["gold"], sw=16)
    s.path("M434,120 Q500,116 500,180 Q500,250 404,262", stroke=OUT, sw=30)
    s.path("M434,120 Q500,116 500,180 Q500,250 404,262", stroke=P["gold"], sw=16)
    s.path("M196,90 L444,90 L440,180 Q430,300 320,310 Q210,300 200,180 Z", fill=gold, stroke=OUT, sw=7)
    s.path("M226,110 Q224,220 268,270", stroke="#ffffff", sw=10, op=0.55)
    s.ellipse(320, 92, 124, 20, fill=s.shade(P["gold_d"], 0.3, 0.3), stroke=OUT, sw=6)
    s.path(star(320, 190, 46, 20), fill=s.shade(P["red"], 0.4), stroke=OUT, sw=5)
    s.rect(296, 306, 48, 50, fill=s.shade(P["gold_d"], 0.4), stroke=OUT, sw=6)
    s.path("M236,356 L404,356 L420,400 L220,400 Z", fill=gold, stroke=OUT, sw=7)
    s.rect(200, 398, 240, 50, rx=10, fill=s.shade(P["brown"], 0.3, 0.3), stroke=OUT, sw=7)
    s.rect(250, 410, 140, 26, rx=6, fill=s.shade(P["gold"], 0.4), stroke=OUT, sw=4)
    for x, y, r in ((110, 90, 26), (540, 70, 30), (80, 330, 18), (570, 320, 22), (320, 30, 20)):
        s.path(sparkle(x, y, r), fill="#ffffff", stroke=OUT, sw=3)
    for x, y, c in ((150, 440, P["red"]), (480, 450, P["mana"]), (110, 200, P["green"]), (530, 210, P["purple"])):
        s.rect(x, y, 18, 10, rx=2, fill=c, stroke=OUT, sw=2.5, extra=f'transform="rotate(30 {x} {y})"')
    return s


# tutorial pages
def page_base():
    s = Svg(1000, 600)
    s.rect(4, 4, 992, 592, rx=40, fill=s.lin("pg", [(0, "#bfe6ff"), (0.35, "#a6d98a"), (1, "#7cc25e")]), stroke=OUT, sw=LW)
    s.path("M8,230 Q250,170 500,210 Q760,170 992,220 L992,560 Q992,592 960,592 L40,592 Q8,592 8,560 Z", fill=s.lin("pgg", [(0, "#8fd46a"), (1, "#6cb852")]), stroke=None)
    return s


def hand(s, x, y, k=1.0, pressed=False):
    embed(s, hazards.touch_guide(), x - 40 * k, y - 36 * k, k)


def arrow(s, d, c="#ffffff"):
    s.path(d, stroke=OUT, sw=16)
    s.path(d, stroke=c, sw=8)


def arrow_head(s, x, y, ang, c="#ffffff"):
    s.open(f"translate({x} {y}) rotate({ang})")
    s.path("M0,0 L-30,-20 L-30,20 Z", fill=c, stroke=OUT, sw=LW_ICON)
    s.close()


def page_drag():
    s = page_base()
    embed(s, field.move_area(), 60, 150, 1.7)
    embed(s, heroes.warrior(heroes.WARRIOR["warrior_idle"]), 250, 210, 1.2)
    embed(s, heroes.guide_ring(), 300, 250, 1.1)
    s.path("M180,420 Q260,520 420,470", stroke="#ffffff", sw=8, op=0.8, extra='stroke-dasharray="18 14"')
    hand(s, 470, 420, 1.5)
    arrow(s, "M560,300 Q640,260 720,300")
    arrow_head(s, 730, 306, 25)
    embed(s, enemies.normal("walk", 0), 760, 220, 1.3)
    return s


def page_heal():
    s = page_base()
    embed(s, heroes.healer(heroes.HEALER["healer_heal"]), 140, 150, 1.6)
    embed(s, hud.icon_mana(), 520, 200, 1.3)
    arrow(s, "M640,250 L720,250")
    arrow_head(s, 736, 250, 0)
    embed(s, icon_heart(72, plus=True), 760, 180, 1.8)
    embed(s, bar_back(200, 48, 24), 540, 400, 1.2)
    embed(s, bar_fill(200, 32, P["mana"]), 550, 410, 0.6)
    embed(s, hud.icon_mana(), 490, 394, 0.9)
    embed(s, bar_back(200, 48, 24), 540, 470, 1.2)
    embed(s, bar_fill(200, 32, P["red"]), 550, 480, 1.1)
    embed(s, hud.icon_heart(), 490, 464, 0.9)
    return s


def page_magnet():
    s = page_base()
    # as in play: the charging gauge with the magnet in it floats above the Healer's head
    embed(s, heroes.healer(heroes.HEALER["healer_idle"]), 170, 190, 1.2)
    embed(s, heroes.ring_gauge(False), 206, 58, 1.2)
    s.path("M290,75 A67,67 0 1 1 223,142", stroke=OUT, sw=26)
    s.path("M290,75 A67,67 0 1 1 223,142", stroke=P["mana_l"], sw=16)
    embed(s, heroes.magnet(), 232, 84, 1.2)
    hand(s, 300, 470, 1.4)
    for i, (x, y) in enumerate(((620, 160), (760, 300), (640, 440), (860, 180))):
        embed(s, mana_orb(), x, y, 1.4)
        arrow(s, f"M{x + 10},{y + 45} Q{(x + 440) / 2},{(y + 320) / 2 - 60} {470},{300 + i * 10}", "#c8ecff")
    arrow_head(s, 470, 310, 180, "#c8ecff")
    return s


def page_fever():
    s = page_base()
    for i, (x, y) in enumerate(((80, 150), (150, 300), (70, 420))):
        embed(s, mana_orb(), x, y, 1.4)
    arrow(s, "M200,300 L290,300")
    arrow_head(s, 304, 300, 0)
    embed(s, hazards.rune("back"), 330, 230, 1.2)
    embed(s, hazards.rune(0), 330, 230, 1.2)
    embed(s, hazards.rune(1), 460, 230, 1.2)
    arrow(s, "M600,300 L650,300")
    arrow_head(s, 664, 300, 0)
    embed(s, hazards.fever_button("glow"), 660, 160, 1.4)
    embed(s, hazards.fever_button("ready"), 680, 180, 1.2)
    hand(s, 830, 330, 1.3)
    return s


def page_store():
    s = page_base()
    s.rect(150, 318, 700, 196, rx=48, fill=s.lin("wd", [(0, "#b98552"), (1, "#8a5d38")]), stroke=OUT, sw=LW)
    s.rect(166, 334, 668, 164, rx=38, fill="#4b3426", stroke="#e8c48e", sw=3, op=0.85)
    for i, icon in enumerate((hud.icon_attack(), icon_heart(96, plus=True), hud.icon_heal())):
        x = 210 + i * 200
        embed(s, hud.store_button("normal" if i != 1 else "pressed"), x, 340 + (6 if i == 1 else 0), 0.78)
        embed(s, icon, x + 30, 366 + (6 if i == 1 else 0), 1.0)
    for x, y in ((640, 90), (720, 140), (800, 80), (880, 150)):
        embed(s, coin(48), x, y, 1.3)
    arrow(s, "M660,190 Q560,200 520,290")
    arrow_head(s, 514, 304, 110)
    hand(s, 500, 470, 1.3)
    return s


def build():
    save("result/bar_back", bar_back(200, 48, 24), (24, 24, 24, 24))
    save("result/bar_fill", bar_fill(200, 48, P["gold"]), (24, 24, 24, 24))
    save("result/stamp", stamp())
    save("result/taunt_0", taunt(0))
    save("result/taunt_1", taunt(1))
    save("result/speech", speech(), (40, 48, 40, 30))
    save("result/score_line", counter_back(), (32, 32, 32, 32))
    for k in ("stage", "gold", "kill", "damage", "total"):
        save("result/icon_" + k, score_icon(k))
    save("victory/window", window())
    save("victory/final", trophy())
    save("tutorial/page_drag", page_drag())
    save("tutorial/page_heal", page_heal())
    save("tutorial/page_magnet", page_magnet())
    save("tutorial/page_fever", page_fever())
    save("tutorial/page_store", page_store())
