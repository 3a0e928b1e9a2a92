"""HUD bars, counters and icons; the store panel, its buttons and icons."""
import math
from common import Svg, save, P, OUT, LW, LW_ICON, light, dark, star, sparkle
from fx import coin

FRAME = "#3b2f52"     # the dark violet of every frame's inside
RIM = "#f1e4c8"       # the cream rim of frames


def bar_back(w, h, r):
    s = Svg(w, h)
    s.rect(2, 4, w - 4, h - 4, rx=r, fill=dark(FRAME, 0.4), stroke=None)
    s.rect(2, 2, w - 4, h - 6, rx=r, fill=FRAME, stroke=OUT, sw=3.5)
    s.rect(7, 6, w - 14, h - 14, rx=r - 5, fill="#281f3a", stroke=RIM, sw=2, op=0.9)
    return s


def bar_fill(w, h, c):
    s = Svg(w, h)
    r = h / 2
    s.rect(1, 1, w - 2, h - 2, rx=r - 1, fill=s.shade(c, 0.45, 0.25), stroke=None)
    s.rect(8, 4, w - 16, h * 0.25, rx=h * 0.12, fill="#ffffff", stroke=None, op=0.45)
    return s


def icon_heart(size=72, plus=False):
    s = Svg(size, size)
    k = size / 72
    s.open(f"scale({k})")
    s.path("M36,64 Q8,44 8,26 Q8,10 24,10 Q32,10 36,20 Q40,10 48,10 Q64,10 64,26 Q64,44 36,64 Z", fill=s.ball(P["red"], 0.5, 0.25), sw=LW_ICON)
    s.path("M18,24 Q18,16 26,16", stroke="#ffffff", sw=4, op=0.8)
    if plus:
        s.circle(54, 54, 15, fill=s.ball(P["green"], 0.5), sw=3.5)
        s.path("M54,46 L54,62 M46,54 L62,54", stroke="#ffffff", sw=4.5)
    s.close()
    return s


def icon_mana(size=72):
    s = Svg(size, size)
    k = size / 72
    s.open(f"scale({k})")
    s.path("M36,6 Q56,30 56,44 Q56,64 36,64 Q16,64 16,44 Q16,30 36,6 Z", fill=s.ball(P["mana"], 0.55, 0.3), sw=LW_ICON)
    s.path("M26,42 Q26,32 32,26", stroke="#ffffff", sw=4, op=0.8)
    s.path(sparkle(42, 46, 7), fill="#ffffff", stroke=None)
    s.close()
    return s


def counter_back():
    s = Svg(160, 64)
    s.rect(2, 5, 156, 57, rx=28, fill=dark(FRAME, 0.4), stroke=None)
    s.rect(2, 2, 156, 56, rx=28, fill=FRAME, stroke=OUT, sw=3.5, op=0.92)
    s.rect(8, 7, 144, 14, rx=7, fill="#ffffff", stroke=None, op=0.12)
    return s


def icon_level():
    s = Svg(64, 64)
    s.rect(12, 6, 7, 54, rx=3, fill=s.shade(P["brown"]), sw=3.5)
    s.path("M19,10 Q34,4 54,12 Q44,22 54,34 Q34,28 19,34 Z", fill=s.shade(P["blue"]), sw=3.5)
    s.path(star(34, 21, 6, 2.6), fill=P["gold_l"], stroke=None)
    s.ellipse(16, 58, 12, 4, fill=OUT, stroke=None, op=0.5)
    return s


def icon_record():
    s = Svg(64, 64)
    s.path("M8,22 L20,34 L32,10 L44,34 L56,22 L52,50 L12,50 Z", fill=s.shade(P["gold"], 0.5, 0.25), sw=3.5)
    s.rect(10, 48, 44, 9, rx=3, fill=s.shade(P["gold_d"], 0.3, 0.2), sw=3.5)
    for x, c in ((20, P["red"]), (32, P["blue"]), (44, P["green"])):
        s.circle(x, 41, 4, fill=c, sw=2)
    s.circle(32, 9, 4.5, fill=P["gold_l"], sw=2.5)
    return s


def icon_try():
    s = Svg(64, 64)
    s.path("M50,22 A22,22 0 1 0 54,38", stroke=OUT, sw=13, cap="round")
    s.path("M50,22 A22,22 0 1 0 54,38", stroke=P["green_l"], sw=7, cap="round")
    s.path("M40,22 L56,10 L58,30 Z", fill=P["green_l"], stroke=OUT, sw=3.5)
    return s


def flow_arrow():
    s = Svg(48, 56)
    s.path("M6,6 L42,6 Q46,6 44,10 L26,48 Q24,52 22,48 L4,10 Q2,6 6,6 Z", fill=s.shade(P["red"], 0.45), sw=LW_ICON)
    s.path("M12,12 L36,12", stroke="#ffffff", sw=3, op=0.6)
    return s


def flow_boss():
    s = Svg(48, 48)
    s.path("M24,4 Q42,4 42,22 Q42,30 36,34 L36,42 L12,42 L12,34 Q6,30 6,22 Q6,4 24,4 Z", fill=s.ball(P["robe"], 0.3, 0.25), sw=3.5)
    s.circle(17, 22, 5.5, fill=OUT, stroke=None)
    s.circle(31, 22, 5.5, fill=OUT, stroke=None)
    s.path("M20,36 L20,42 M28,36 L28,42", stroke=OUT, sw=3)
    return s


def button_options():
    s = Svg(96, 96)
    s.circle(48, 51, 42, fill=dark(FRAME, 0.4), stroke=None)
    s.circle(48, 47, 42, fill=s.shade("#6b5a8e", 0.35, 0.25), stroke=OUT, sw=LW_ICON)
    s.ellipse(48, 28, 26, 10, fill="#ffffff", stroke=None, op=0.2)
    s.rect(32, 28, 11, 38, rx=4, fill="#ffffff", stroke=OUT, sw=3)
    s.rect(53, 28, 11, 38, rx=4, fill="#ffffff", stroke=OUT, sw=3)
    return s


# store
def store_panel():
    s = Svg(160, 160)
    s.rect(4, 10, 152, 148, rx=44, fill=dark("#6b4a32", 0.45), stroke=None)
    s.rect(4, 4, 152, 148, rx=44, fill=s.lin("wood", [(0, "#b98552"), (1, "#8a5d38")]), stroke=OUT, sw=LW)
    s.rect(16, 16, 128, 124, rx=34, fill="#4b3426", stroke="#e8c48e", sw=3, op=0.85)
    for x, y in ((22, 22), (138, 22), (22, 134), (138, 134)):
        s.circle(x, y, 5, fill=s.ball(P["gold"]), stroke=OUT, sw=2.5)
    return s


def store_button(state):
    s = Svg(200, 200)
    base = {"normal": "#fff4dc", "pressed": "#e6d2aa", "disabled": "#a8a2ae"}[state]
    rim = {"normal": P["gold"], "pressed": P["gold_d"], "disabled": "#7c7684"}[state]
    y = 8 if state == "pressed" else 0
    s.rect(4, 14, 192, 182, rx=36, fill=dark(rim, 0.35), stroke=None)
    s.rect(4, 4 + y, 192, 182 - y + (0 if state != "pressed" else 0), rx=36, fill=s.shade(rim, 0.35, 0.2), stroke=OUT, sw=LW)
    s.rect(14, 14 + y, 172, 162 - y, rx=28, fill=s.lin("bf" + state, [(0, light(base, 0.5)), (1, base)]), stroke=None)
    if state != "disabled":
        s.rect(24, 20 + y, 152, 20, rx=10, fill="#ffffff", stroke=None, op=0.45)
    return s


def icon_attack():
    s = Svg(96, 96)
    s.open("rotate(-45 48 48)")
    s.path("M44,6 L52,6 L54,60 L42,60 Z", fill=s.lin("sb", [(0, P["steel_l"]), (1, P["steel_d"])], 0, 0, 1, 0), sw=LW_ICON)
    s.path("M48,10 L48,58", stroke="#ffffff", sw=2.5)
    s.rect(30, 58, 36, 9, rx=4, fill=s.shade(P["gold"]), sw=LW_ICON)
    s.rect(43, 66, 10, 18, rx=3, fill=s.shade(P["brown"]), sw=3.5)
    s.circle(48, 88, 5, fill=s.ball(P["gold"]), sw=3)
    s.close()
    up_arrow(s, 72, 68, P["red"])
    return s


def up_arrow(s, x, y, c):
    s.path(f"M{x},{y-22} L{x+16},{y-4} L{x+7},{y-4} L{x+7},{y+16} L{x-7},{y+16} L{x-7},{y-4} L{x-16},{y-4} Z",
           fill=s.shade(c, 0.5, 0.2), stroke=OUT, sw=3.5)


def icon_heal():
    s = Svg(96, 96)
    s.path("M38,14 L58,14 L58,30 Q80,40 80,62 Q80,88 48,88 Q16,88 16,62 Q16,40 38,30 Z", fill=s.lin("gl", [(0, "#eefcff"), (1, "#cfe6ef")]), sw=LW_ICON)
    s.path("M20,58 Q48,50 76,58 Q78,84 48,84 Q18,84 20,58 Z", fill=s.shade(P["green"], 0.45, 0.2), stroke=None)
    s.path("M38,14 L58,14 L58,30 Q80,40 80,62 Q80,88 48,88 Q16,88 16,62 Q16,40 38,30 Z", fill="none", sw=LW_ICON)
    s.rect(34, 6, 28, 12, rx=4, fill=s.shade(P["brown"]), sw=3.5)
    s.path("M44,62 L52,62 L52,58 M44,66 L40,66 L40,72 L44,72 L44,78 L52,78 L52,72 L56,72 L56,66 L52,66 L52,60 L44,60 Z", fill="#ffffff", stroke=None)
    s.path("M28,46 Q26,60 32,70", stroke="#ffffff", sw=4, op=0.7)
    s.path(sparkle(78, 24, 10), fill="#ffffff", stroke=P["green_d"], sw=2)
    return s


def icon_goldup():
    s = Svg(96, 96)
    for i, y in enumerate((74, 62, 50)):
        s.ellipse(38, y + 6, 26, 9, fill=P["gold_d"], sw=3.5)
        s.ellipse(38, y, 26, 9, fill=s.shade(P["gold"], 0.5, 0.2), sw=3.5)
    s.open("translate(20 8)")
    c = coin(48)
    s.defs += [d for d in c.defs if d not in s.defs]
    s.body += c.body
    s.close()
    up_arrow(s, 76, 70, P["green"])
    return s


def icon_bomb():
    s = Svg(96, 96)
    s.circle(42, 58, 32, fill=s.ball("#4a4060", 0.45, 0.35), sw=LW_ICON)
    s.rect(48, 18, 20, 16, rx=4, fill=s.shade(P["grey"]), sw=3.5, extra='transform="rotate(35 58 26)"')
    s.path("M64,20 Q72,8 82,12", stroke=P["brown_l"], sw=4)
    s.path(star(84, 12, 11, 4.5, 6), fill="#ffe27a", stroke="#ff7a2a", sw=2.5)
    s.ellipse(30, 44, 9, 6, fill="#ffffff", stroke=None, op=0.55, extra='transform="rotate(-35 30 44)"')
    return s


def level_back():
    s = Svg(72, 36)
    s.rect(2, 2, 68, 32, rx=16, fill=s.shade(P["blue"], 0.4, 0.2), stroke=OUT, sw=3)
    s.rect(8, 5, 56, 8, rx=4, fill="#ffffff", stroke=None, op=0.35)
    return s


def price_back():
    s = Svg(160, 40)
    s.rect(2, 2, 156, 36, rx=18, fill="#3b2f52", stroke=OUT, sw=3, op=0.95)
    s.rect(8, 5, 144, 9, rx=4, fill="#ffffff", stroke=None, op=0.15)
    return s


def build():
    save("hud/bar_back", bar_back(200, 48, 24), (24, 24, 24, 24))
    save("hud/hp_fill", bar_fill(200, 32, P["red"]), (16, 16, 16, 16))
    save("hud/mana_fill", bar_fill(200, 32, P["mana"]), (16, 16, 16, 16))
    save("hud/icon_heart", icon_heart())
    save("hud/icon_mana", icon_mana())
    save("hud/icon_gold", coin(72))
    save("hud/counter_back", counter_back(), (32, 32, 32, 32))
    save("hud/icon_level", icon_level())
    save("hud/icon_record", icon_record())
    save("hud/icon_try", icon_try())
    save("hud/flow_back", bar_back(200, 36, 18), (18, 18, 18, 18))
    save("hud/flow_fill", bar_fill(200, 36, P["gold"]), (18, 18, 18, 18))
    save("hud/flow_arrow", flow_arrow())
    save("hud/flow_boss", flow_boss())
    save("hud/button_options", button_options())
    save("store/panel", store_panel(), (56, 56, 56, 56))
    for st in ("normal", "pressed", "disabled"):
        save("store/button" + ("" if st == "normal" else "_" + st), store_button(st), (40, 40, 40, 40))
    save("store/icon_attack", icon_attack())
    save("store/icon_hpmax", icon_heart(96, plus=True))
    save("store/icon_heal", icon_heal())
    save("store/icon_goldup", icon_goldup())
    save("store/icon_bomb", icon_bomb())
    save("store/level_back", level_back(), (18, 18, 18, 18))
    save("store/price_back", price_back(), (20, 20, 20, 20))
