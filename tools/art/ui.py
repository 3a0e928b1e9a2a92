"""Shared window pieces: the big panel, its header, wide and round buttons, small icons and switches."""
import math
from common import Svg, save, P, OUT, LW, LW_ICON, light, dark, star, sparkle

CREAM = "#fff4dc"


def panel():
    s = Svg(192, 192)
    s.rect(4, 12, 184, 176, rx=48, fill="#1a1024", stroke=None, op=0.35)
    s.rect(4, 4, 184, 176, rx=48, fill=s.lin("pr", [(0, "#8a6cc0"), (1, "#5b4388")]), stroke=OUT, sw=LW)
    s.rect(18, 18, 156, 148, rx=36, fill=s.lin("pc", [(0, "#fffaf0"), (1, "#f2e4c6")]), stroke=OUT, sw=3)
    s.rect(26, 24, 140, 18, rx=9, fill="#ffffff", stroke=None, op=0.6)
    for x, y in ((14, 14), (178, 14), (14, 170), (178, 170)):
        s.circle(x, y, 6, fill=s.ball(P["gold"]), stroke=OUT, sw=2.5)
    return s


def panel_header():
    s = Svg(256, 96)
    s.rect(4, 10, 248, 82, rx=40, fill=dark(P["red"], 0.45), stroke=None)
    s.rect(4, 4, 248, 82, rx=40, fill=s.shade(P["red"], 0.4, 0.2), stroke=OUT, sw=LW)
    s.rect(22, 12, 212, 18, rx=9, fill="#ffffff", stroke=None, op=0.35)
    return s


def button(c, state="normal"):
    s = Svg(192, 96)
    y = 8 if state == "pressed" else 0
    s.rect(4, 14, 184, 78, rx=36, fill=dark(c, 0.45), stroke=None)
    s.rect(4, 4 + y, 184, 82 - y, rx=36, fill=s.shade(c, 0.45, 0.2), stroke=OUT, sw=LW)
    if state != "disabled":
        s.rect(22, 12 + y, 148, 18, rx=9, fill="#ffffff", stroke=None, op=0.4 if state == "normal" else 0.2)
    return s


def button_round():
    s = Svg(112, 112)
    s.circle(56, 60, 50, fill=dark(P["blue"], 0.45), stroke=None)
    s.circle(56, 54, 50, fill=s.shade(P["blue"], 0.45, 0.2), stroke=OUT, sw=LW)
    s.ellipse(56, 30, 32, 12, fill="#ffffff", stroke=None, op=0.35)
    return s


def icon(kind):
    s = Svg(64, 64)
    w = "#ffffff"
    if kind == "close":
        s.path("M16,16 L48,48 M48,16 L16,48", stroke=OUT, sw=16)
        s.path("M16,16 L48,48 M48,16 L16,48", stroke=w, sw=8)
    elif kind in ("left", "right"):
        d = "M40,10 L18,32 L40,54" if kind == "left" else "M24,10 L46,32 L24,54"
        s.path(d, stroke=OUT, sw=18)
        s.path(d, stroke=w, sw=10)
    elif kind == "pause":
        s.rect(14, 10, 14, 44, rx=4, fill=w, stroke=OUT, sw=3.5)
        s.rect(36, 10, 14, 44, rx=4, fill=w, stroke=OUT, sw=3.5)
    elif kind == "play":
        s.path("M18,8 L54,32 L18,56 Z", fill=w, stroke=OUT, sw=LW_ICON)
    elif kind == "music":
        s.path("M24,46 L24,12 L54,6 L54,40", stroke=OUT, sw=10)
        s.path("M24,46 L24,12 L54,6 L54,40", stroke=w, sw=4)
        s.ellipse(18, 48, 10, 8, fill=w, stroke=OUT, sw=3.5)
        s.ellipse(48, 42, 10, 8, fill=w, stroke=OUT, sw=3.5)
    elif kind == "sfx":
        s.path("M8,24 L20,24 L36,10 L36,54 L20,40 L8,40 Z", fill=w, stroke=OUT, sw=LW_ICON)
        s.path("M44,22 Q50,32 44,42 M50,14 Q62,32 50,50", stroke=OUT, sw=9)
        s.path("M44,22 Q50,32 44,42 M50,14 Q62,32 50,50", stroke=w, sw=4)
    elif kind == "tutorial":
        s.path("M6,14 Q20,8 32,16 Q44,8 58,14 L58,54 Q44,48 32,56 Q20,48 6,54 Z", fill=w, stroke=OUT, sw=LW_ICON)
        s.path("M32,16 L32,56", stroke=OUT, sw=3)
        s.path("M12,24 L26,26 M12,32 L26,34 M38,26 L52,24 M38,34 L52,32", stroke=P["grey"], sw=2.5)
    elif kind == "giveup":
        s.rect(10, 6, 7, 54, rx=3, fill=s.shade(P["brown"]), stroke=OUT, sw=3)
        s.path("M17,10 Q32,4 54,12 Q44,22 54,34 Q32,28 17,34 Z", fill=w, stroke=OUT, sw=3.5)
    elif kind == "restart":
        s.path("M48,20 A20,20 0 1 0 52,38", stroke=OUT, sw=13)
        s.path("M48,20 A20,20 0 1 0 52,38", stroke=w, sw=7)
        s.path("M38,20 L56,8 L56,30 Z", fill=w, stroke=OUT, sw=3.5)
    return s


def toggle(kind):
    s = Svg(96, 96)
    if kind == "back":
        s.rect(6, 10, 84, 82, rx=22, fill=dark("#5b4388", 0.4), stroke=None)
        s.rect(6, 6, 84, 80, rx=22, fill=s.lin("tb", [(0, "#fffaf0"), (1, "#e9dcc0")]), stroke=OUT, sw=LW)
        s.rect(16, 14, 64, 12, rx=6, fill="#ffffff", stroke=None, op=0.7)
    elif kind == "check":
        s.path("M18,48 L40,70 L80,20", stroke=OUT, sw=20)
        s.path("M18,48 L40,70 L80,20", stroke=s.lin("ck", [(0, P["green_l"]), (1, P["green"])]), sw=11)
    else:
        s.path("M26,26 L70,70 M70,26 L26,70", stroke=OUT, sw=18)
        s.path("M26,26 L70,70 M70,26 L26,70", stroke=P["red"], sw=10)
    return s


def veil():
    s = Svg(32, 32)
    s.rect(0, 0, 32, 32, fill="#1a1024", stroke=None, op=0.62)
    return s


def toast():
    s = Svg(192, 96)
    s.rect(4, 12, 184, 80, rx=40, fill="#1a1024", stroke=None, op=0.35)
    s.rect(4, 4, 184, 80, rx=40, fill=s.lin("tt", [(0, "#4a3470"), (1, "#2c1e46")]), stroke=OUT, sw=LW)
    s.rect(22, 12, 148, 14, rx=7, fill="#ffffff", stroke=None, op=0.18)
    return s


def spinner():
    s = Svg(120, 120)
    s.circle(60, 60, 44, stroke=OUT, sw=22, op=0.45)
    # Three quarters of a gold ring with a bright head.
    s.path("M60,16 A44,44 0 1 1 16,60", stroke=OUT, sw=22)
    s.path("M60,16 A44,44 0 1 1 16,60", stroke=s.lin("sp", [(0, P["gold"]), (1, light(P["gold"], 0.5))]), sw=13)
    s.circle(60, 16, 9, fill="#ffffff", stroke=OUT, sw=3)
    return s


def build():
    save("ui/veil", veil(), (8, 8, 8, 8))
    save("ui/toast", toast(), (40, 40, 40, 40))
    save("ui/spinner", spinner())
    save("ui/panel", panel(), (64, 64, 64, 64))
    save("ui/panel_header", panel_header(), (64, 40, 64, 40))
    for name, c in (("green", P["green"]), ("blue", P["blue"]), ("red", P["red"]), ("gold", P["gold"])):
        save("ui/button_" + name, button(c), (40, 40, 40, 40))
    save("ui/button_pressed", button(dark(P["green"], 0.1), "pressed"), (40, 40, 40, 40))
    save("ui/button_disabled", button("#9a94a2", "disabled"), (40, 40, 40, 40))
    save("ui/button_round", button_round())
    for k in ("close", "left", "right", "pause", "play", "music", "sfx", "tutorial", "giveup", "restart"):
        save("ui/icon_" + k, icon(k))
    save("ui/toggle_back", toggle("back"))
    save("ui/toggle_check", toggle("check"))
    save("ui/toggle_off", toggle("off"))
