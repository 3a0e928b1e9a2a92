"""The four ordinary enemy kinds (facing left): two walk frames, a hit frame and an attack pose each."""
import math
from common import Svg, save_frames, P, OUT, LW, light, dark, star, sparkle, hit_star


def face_eyes(s, pts, mode, r=8, glow=None):
    for x, y in pts:
        if mode == "damaged":
            s.path(f"M{x-7},{y-6} L{x+4},{y} L{x-7},{y+6}" if x < pts[-1][0] else f"M{x+7},{y-6} L{x-4},{y} L{x+7},{y+6}",
                   stroke=P["eye"], sw=4.5)
        else:
            s.ellipse(x, y, r, r * 1.15, fill="#ffffff", sw=3.5)
            s.circle(x - r * 0.3, y + 1, r * 0.55, fill=glow or P["eye"], stroke=None)
            s.circle(x - r * 0.45, y - r * 0.25, r * 0.2, fill="#ffffff", stroke=None)


def hit(s, x, y):
    hit_star(s, x, y, 24, 10, 3)


def normal(mode, phase=0):
    s = Svg(160, 160)
    bob = -4 if phase == 1 else 0
    s.shadow(82, 150, 52, 8)
    c = P["purple"]
    # legs
    f1, f2 = (-8, 8) if phase == 0 else (8, -8)
    if mode == "damaged":
        f1, f2 = 10, 14
    for x, f in ((64, f1), (100, f2)):
        s.path(f"M{x},{120+bob} L{x+f*0.6},{142}", stroke=OUT, sw=17)
        s.path(f"M{x},{120+bob} L{x+f*0.6},{142}", stroke=dark(c, 0.2), sw=9)
        s.ellipse(x + f * 0.6 - 4, 145, 13, 7, fill=s.shade(P["brown_d"], 0.3, 0.2), sw=4)
    s.open(f"translate({6 if mode=='damaged' else 0} {bob}) rotate({8 if mode=='damaged' else (-4 if mode=='attack' else 0)} 82 130)")
    # horns
    s.path("M52,52 Q38,24 48,10 Q56,32 70,42 Z", fill=s.shade(P["robe"], 0.4, 0.3), sw=4)
    s.path("M110,50 Q126,24 118,10 Q108,32 94,42 Z", fill=s.shade(P["robe"], 0.4, 0.3), sw=4)
    # body
    s.path("M30,112 Q22,62 56,44 Q82,32 108,44 Q140,62 134,112 Q130,134 82,134 Q34,134 30,112 Z", fill=s.ball(c, 0.45, 0.3))
    s.path("M52,120 Q82,128 112,120 Q104,106 82,106 Q60,106 52,120 Z", fill=light(c, 0.45), stroke=None, op=0.6)
    s.ellipse(60, 58, 14, 7, fill="#ffffff", stroke=None, op=0.35, extra='transform="rotate(-30 60 58)"')
    face_eyes(s, [(62, 78), (96, 78)], mode)
    if mode == "attack":
        s.path("M60,98 Q79,92 98,98 Q94,118 79,118 Q64,118 60,98 Z", fill="#6d1f3a", sw=3.5)
        s.path("M66,99 L70,106 L74,99 M84,99 L88,106 L92,99", fill="#fff", stroke=None)
        s.path("M48,64 L70,72 M110,64 L90,72", stroke=P["eye"], sw=5)
    elif mode == "damaged":
        s.path("M66,104 Q72,98 79,104 Q86,110 92,104", stroke=P["eye"], sw=4)
    else:
        s.path("M64,102 Q79,96 94,102", stroke=P["eye"], sw=4)
        s.path("M70,101 L73,108 L76,101", fill="#fff", sw=2.5)
    s.close()
    # club in the front (left) hand
    ang = {"walk": 40 + phase * 8, "attack": 100, "damaged": -10}[mode]
    hx, hy = (40, 104 + bob) if mode != "attack" else (38, 88)
    s.open(f"translate({hx} {hy}) rotate({ang})")
    s.path("M0,-6 L-36,-12 Q-52,-10 -52,0 Q-52,10 -36,12 L0,6 Z", fill=s.shade(P["brown_l"], 0.3, 0.3), sw=4)
    s.path("M-24,-11 L-28,-20 M-40,-13 L-44,-22 M-32,12 L-36,20", stroke=OUT, sw=4)
    s.close()
    s.circle(hx, hy, 10, fill=s.ball(c), sw=4)
    if mode == "damaged":
        hit(s, 120, 40)
    if mode == "attack":
        s.path("M14,26 Q2,60 14,92", stroke="#ffffff", sw=5, op=0.6)
    return s


def speed(mode, phase=0):
    s = Svg(190, 140)
    c = P["teal"]
    s.shadow(98, 130, 70, 7)
    bob = -5 if phase == 1 else 0
    # tail
    s.open(f"translate(0 {bob})")
    s.path("M140,78 Q176,60 186,30 Q190,60 170,84 Q156,98 140,96 Z", fill=s.shade(dark(c, 0.15)), sw=LW)
    s.close()
    # legs: stretched or gathered
    if phase == 0 and mode == "walk":
        legs = [(58, 96, 30, 122), (78, 98, 58, 126), (128, 96, 150, 122), (144, 94, 172, 116)]
    elif mode == "walk":
        legs = [(60, 98, 70, 126), (78, 98, 88, 126), (126, 98, 118, 126), (142, 96, 132, 126)]
    elif mode == "attack":
        legs = [(58, 92, 24, 104), (76, 96, 48, 112), (128, 98, 138, 126), (144, 96, 158, 124)]
    else:
        legs = [(62, 98, 74, 124), (80, 98, 92, 126), (128, 98, 120, 124), (144, 96, 138, 124)]
    for x0, y0, x1, y1 in legs:
        s.path(f"M{x0},{y0+bob} Q{(x0+x1)/2},{(y0+y1)/2+bob} {x1},{y1}", stroke=OUT, sw=17)
        s.path(f"M{x0},{y0+bob} Q{(x0+x1)/2},{(y0+y1)/2+bob} {x1},{y1}", stroke=dark(c, 0.18), sw=9)
        s.ellipse(x1 - 3, y1 + 2, 9, 5, fill=P["teal_d"], sw=3)
    s.open(f"translate({6 if mode=='damaged' else (-8 if mode=='attack' else 0)} {bob}) rotate({6 if mode=='damaged' else 0} 100 90)")
    # body
    s.path("M40,78 Q48,50 90,52 Q140,50 154,76 Q160,102 120,104 L70,104 Q36,104 40,78 Z", fill=s.shade(c, 0.45, 0.25))
    s.path("M70,56 L78,44 L88,54 L98,42 L106,54 L116,44 L124,56", fill=P["teal_l"], sw=3.5)
    s.path("M60,100 Q100,110 140,98", stroke=light(c, 0.5), sw=5, op=0.7)
    # head with snout
    s.path("M8,72 Q10,52 34,44 Q56,38 66,56 Q72,78 56,90 Q34,96 14,90 Q4,84 8,72 Z", fill=s.ball(c, 0.45, 0.25))
    s.path("M36,46 L42,18 L56,44 Z", fill=s.shade(c), sw=4)
    s.path("M50,46 L62,24 L66,52 Z", fill=s.shade(dark(c, 0.1)), sw=4)
    if mode == "attack":
        s.path("M6,78 Q24,70 46,80 L40,92 Q20,100 8,90 Z", fill="#6d1f3a", sw=3.5)
        s.path("M12,80 L16,87 L20,80 M26,80 L30,87 L34,80", fill="#fff", stroke=None)
    else:
        s.path("M10,80 Q26,86 42,80", stroke=P["eye"], sw=3.5)
        s.path("M14,82 L17,88 L20,82", fill="#fff", sw=2)
    s.circle(12, 66, 3, fill=P["eye"], stroke=None)
    if mode == "damaged":
        s.path("M26,58 L38,64 L26,70", stroke=P["eye"], sw=4.5)
    else:
        s.ellipse(32, 62, 8, 9, fill="#fff6a0", sw=3.5)
        s.circle(29, 63, 4.5, fill=P["eye"], stroke=None)
        s.path("M20,52 L42,56", stroke=P["eye"], sw=4.5)
    s.close()
    if mode == "walk":
        for y in (60, 78):
            s.path(f"M166,{y+bob} L186,{y+bob}", stroke="#ffffff", sw=4, op=0.6)
    if mode == "damaged":
        hit(s, 96, 30)
    return s


def range_(mode, phase=0):
    s = Svg(150, 190)
    c = P["orange"]
    bob = -4 if phase == 1 else 0
    s.shadow(82, 180, 48, 8)
    # feet
    f1, f2 = (-7, 7) if phase == 0 else (7, -7)
    for x, f in ((66, f1), (96, f2)):
        s.ellipse(x + f, 174, 14, 8, fill=s.shade(P["brown_d"], 0.3, 0.2), sw=4)
    s.open(f"translate({6 if mode=='damaged' else 0} {bob}) rotate({8 if mode=='damaged' else 0} 82 170)")
    # robe
    s.path("M48,170 Q46,120 58,92 L106,92 Q120,120 120,170 Q84,178 48,170 Z", fill=s.shade(c, 0.35, 0.3))
    s.path("M74,96 L70,170 M90,96 L96,170", stroke=dark(c, 0.25), sw=3, op=0.8)
    s.path("M50,150 Q84,160 118,150", stroke=P["gold"], sw=6)
    # hood
    s.path("M40,100 Q36,40 86,22 Q104,16 112,6 Q110,30 124,44 Q132,80 118,104 Q82,118 40,100 Z", fill=s.ball(dark(c, 0.12), 0.4, 0.3))
    s.path("M52,92 Q50,56 82,48 Q110,50 112,92 Q82,104 52,92 Z", fill="#2a1838", sw=4)
    glow = "#ffe27a" if mode != "damaged" else None
    if mode == "damaged":
        s.path("M64,68 L74,74 L64,80 M100,68 L90,74 L100,80", stroke="#ffe27a", sw=4.5)
    else:
        for x in (68, 96):
            s.ellipse(x, 74, 8, 6, fill=s.rad("eg", [(0, "#ffffff"), (0.5, "#ffe27a"), (1, "#ff9a2e")]), stroke=None)
    s.path("M60,46 Q80,30 104,38", stroke=light(c, 0.5), sw=4, op=0.7)
    s.close()
    # staff in the front hand
    if mode == "attack":
        hx, hy, tx, ty = 44, 110 + bob, 26, 66
    else:
        hx, hy, tx, ty = 44, 126 + bob, 26, 44 + bob
    bx, by = hx + (hx - tx) * 0.6, hy + (hy - ty) * 0.6
    s.path(f"M{bx},{by} L{tx},{ty}", stroke=OUT, sw=12)
    s.path(f"M{bx},{by} L{tx},{ty}", stroke=P["brown_l"], sw=5)
    r = 16 if mode != "attack" else 20
    s.circle(tx, ty, r + 14, fill=s.rad("og", [(0, "#ffe27a", 0.9), (1, "#ff8a2e", 0)]), stroke=None)
    s.circle(tx, ty, r * 0.75, fill=s.ball("#ff9a3a", 0.7, 0.2), sw=4)
    if mode == "attack":
        s.path(star(tx, ty, 30, 12, 8), fill="#fff3b0", stroke=None, op=0.85)
    s.circle(hx, hy, 9, fill=s.ball(dark(c, 0.1)), sw=4)
    if mode == "damaged":
        hit(s, 122, 36)
    return s


def gold(mode, phase=0):
    s = Svg(170, 160)
    c = "#b8873a"
    bob = -4 if phase == 1 else 0
    s.shadow(88, 150, 58, 8)
    # the sack on the back (right)
    s.open(f"translate(0 {bob*0.5})")
    s.path("M96,58 Q82,40 98,30 L128,26 Q146,30 134,50 Q170,70 162,110 Q154,136 122,134 Q92,132 88,104 Q86,76 96,58 Z",
           fill=s.ball(P["gold"], 0.5, 0.3))
    s.path("M100,44 Q118,52 134,44", stroke=P["brown_d"], sw=5)
    s.circle(126, 92, 17, fill=s.ball(P["gold_l"], 0.3, 0.2), sw=3.5)
    s.path("M121,88 L131,88 M126,84 L126,100", stroke=P["gold_d"], sw=3.5)
    s.path(sparkle(148, 66, 10), fill="#ffffff", stroke=None)
    s.close()
    f1, f2 = (-8, 8) if phase == 0 else (8, -8)
    for x, f in ((54, f1), (84, f2)):
        s.path(f"M{x},{122+bob} L{x+f*0.6},{142}", stroke=OUT, sw=16)
        s.path(f"M{x},{122+bob} L{x+f*0.6},{142}", stroke=P["green_d"], sw=8)
        s.ellipse(x + f * 0.6 - 4, 145, 12, 7, fill=s.shade(P["brown_d"], 0.3, 0.2), sw=4)
    s.open(f"translate({6 if mode=='damaged' else 0} {bob}) rotate({8 if mode=='damaged' else 0} 70 130)")
    # squat green goblin body with a brown vest
    s.path("M30,116 Q26,80 48,70 Q70,62 92,72 Q108,84 104,118 Q100,134 66,134 Q32,134 30,116 Z", fill=s.ball(P["green"], 0.4, 0.3))
    s.path("M44,78 Q66,90 92,78 L98,122 Q66,134 38,122 Z", fill=s.shade(P["brown"], 0.3, 0.2), sw=4)
    s.rect(38, 108, 62, 9, rx=3, fill=s.shade(P["gold"]), sw=3.5)
    # head, big ears, cap
    s.path("M26,56 L2,44 L22,70 Z", fill=s.shade(P["green"]), sw=4)
    s.path("M92,54 L112,40 L96,70 Z", fill=s.shade(P["green"]), sw=4)
    s.circle(58, 62, 32, fill=s.ball(P["green"], 0.45, 0.25))
    s.path("M28,48 Q34,20 62,20 Q90,22 92,48 Q60,40 28,48 Z", fill=s.shade(P["red"]), sw=4)
    s.circle(64, 18, 7, fill=s.ball(P["gold"]), sw=3.5)
    face_eyes(s, [(46, 62), (72, 62)], mode, r=7)
    s.path("M40,50 L54,54 M80,50 L66,54", stroke=P["eye"], sw=4)
    if mode == "attack":
        s.path("M46,78 Q58,72 70,78 Q66,92 58,92 Q50,92 46,78 Z", fill="#6d1f3a", sw=3)
    else:
        s.path("M44,80 Q58,88 72,78", stroke=P["eye"], sw=4)
        s.path("M50,81 L53,87 L56,82", fill="#fff", sw=2)
    s.close()
    # hand: clutching the sack, or throwing a coin in the attack pose
    if mode == "attack":
        s.circle(22, 92, 9, fill=s.ball(P["green"]), sw=4)
        s.circle(12, 76, 11, fill=s.ball(P["gold"], 0.5, 0.25), sw=3.5)
    else:
        s.circle(92, 96 + bob, 9, fill=s.ball(P["green"]), sw=4)
    if mode == "damaged":
        s.circle(34, 30, 8, fill=s.ball(P["gold"]), sw=3)
        s.circle(150, 30, 7, fill=s.ball(P["gold"]), sw=3)
        hit(s, 110, 28)
    return s


FRAMES = [("walk_0", "walk", 0), ("walk_1", "walk", 1), ("damaged", "damaged"), ("attack", "attack")]
KINDS = {"normal": normal, "speed": speed, "range": range_, "gold": gold}


def build():
    for name, draw in KINDS.items():
        save_frames(f"enemy/{name}", draw, FRAMES)
