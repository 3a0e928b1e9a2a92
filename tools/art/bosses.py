"""The five bosses (facing left), each with two walk frames, two attack frames and a hit frame; their shots,
the whirlwind blade, the boss hit-point bar and the round head icons."""
import math
from common import Svg, save, save_frames, P, OUT, LW, LW_ICON, light, dark, star, sparkle, fireball, hit_star
from hud import bar_back, bar_fill

BW = 6   # bosses are drawn a little heavier than the rest


def big_eye(s, x, y, r, mode, iris="#241a30", look=-0.3, lid=0):
    if mode == "damaged":
        s.path(f"M{x-r},{y-r*0.6} L{x+r*0.5},{y} L{x-r},{y+r*0.6}", stroke=P["eye"], sw=BW)
        return
    s.ellipse(x, y, r, r * 1.1, fill="#ffffff", sw=4)
    s.circle(x + look * r, y + 2, r * 0.55, fill=iris, stroke=None)
    s.circle(x + look * r - r * 0.2, y - r * 0.25, r * 0.2, fill="#ffffff", stroke=None)
    if lid:
        s.path(f"M{x-r-3},{y-r*0.4+lid} L{x+r+3},{y-r*0.9+lid}", stroke=OUT, sw=7)


def hit(s, x, y, r=34):
    hit_star(s, x, y, r, r * 0.42, 4)


def legs(s, xs, top, ground, phase, c, w=30):
    for i, x in enumerate(xs):
        f = (12 if (i + phase) % 2 == 0 else -12)
        s.path(f"M{x},{top} L{x + f * 0.5},{ground - 8}", stroke=OUT, sw=w + 10)
        s.path(f"M{x},{top} L{x + f * 0.5},{ground - 8}", stroke=c, sw=w)
        s.ellipse(x + f * 0.5 - 6, ground - 4, w * 0.8, 12, fill=s.shade(dark(c, 0.3), 0.2, 0.2), sw=4)


# 1: crimson horned brute with a spiked shield
def front(mode, phase=0):
    s = Svg(340, 340)
    c = "#c8343a"
    s.shadow(176, 326, 120, 13)
    bob = -6 if phase == 1 else 0
    lunge = {"attack1": -16, "damaged": 12}.get(mode, 0)
    legs(s, (140, 214), 250 + bob, 330, phase, dark(c, 0.25), 34)
    s.open(f"translate({lunge} {bob}) rotate({8 if mode == 'damaged' else (-5 if mode == 'attack0' else 0)} 180 300)")
    # back horns and mane
    s.path("M196,56 Q250,30 300,50 Q276,60 262,86 Z", fill=s.shade(P["robe"], 0.4, 0.3), sw=BW)
    # body
    s.path("M96,150 Q96,92 170,84 Q260,80 284,150 Q306,230 262,270 Q200,300 130,276 Q86,248 96,150 Z", fill=s.ball(c, 0.4, 0.3), sw=BW)
    s.path("M130,250 Q190,272 250,250 Q236,206 190,204 Q144,206 130,250 Z", fill=light(c, 0.35), stroke=None, op=0.55)
    for x in (180, 220, 256):
        s.path(f"M{x},{96} L{x+10},{70} L{x+20},{100}", fill=s.shade(P["steel"]), sw=4)
    # head
    hx, hy = 128, 144
    s.path(f"M{hx-58},{hy+10} Q{hx-62},{hy-52} {hx},{hy-58} Q{hx+58},{hy-56} {hx+60},{hy+6} Q{hx+58},{hy+58} {hx},{hy+62} Q{hx-56},{hy+58} {hx-58},{hy+10} Z",
           fill=s.ball(light(c, 0.08), 0.4, 0.3), sw=BW)
    s.path(f"M{hx-40},{hy-44} Q{hx-76},{hy-76} {hx-70},{hy-120} Q{hx-52},{hy-82} {hx-16},{hy-58} Z", fill=s.shade(P["robe"], 0.4, 0.3), sw=BW)
    s.path(f"M{hx+34},{hy-52} Q{hx+54},{hy-96} {hx+96},{hy-110} Q{hx+74},{hy-78} {hx+56},{hy-36} Z", fill=s.shade(P["robe"], 0.4, 0.3), sw=BW)
    big_eye(s, hx - 22, hy - 6, 14, mode, iris="#ffcf3a")
    big_eye(s, hx + 20, hy - 8, 14, mode, iris="#ffcf3a")
    if mode != "damaged":
        s.path(f"M{hx-44},{hy-30} L{hx-8},{hy-16} M{hx+40},{hy-32} L{hx+6},{hy-18}", stroke=OUT, sw=8)
    if mode.startswith("attack"):
        s.path(f"M{hx-36},{hy+22} Q{hx},{hy+14} {hx+30},{hy+22} Q{hx+24},{hy+56} {hx-4},{hy+56} Q{hx-32},{hy+54} {hx-36},{hy+22} Z", fill="#5a1424", sw=5)
        s.circle(hx - 4, hy + 38, 14, fill=s.rad("fm", [(0, "#ffffff"), (0.5, "#ffe27a"), (1, "#ff7a2a", 0)]), stroke=None)
    else:
        s.path(f"M{hx-34},{hy+30} Q{hx},{hy+22} {hx+30},{hy+30}", stroke=OUT, sw=6)
    s.path(f"M{hx-30},{hy+22} L{hx-24},{hy+4} L{hx-16},{hy+24} Z M{hx+26},{hy+22} L{hx+20},{hy+4} L{hx+12},{hy+24} Z", fill="#ffffff", sw=3.5)
    s.close()
    # spiked shield on the front arm
    sx, sy = (70 + lunge, 220 + bob) if mode != "attack0" else (92, 230 + bob)
    s.circle(sx, sy, 58, fill=s.ball(P["steel"], 0.5, 0.35), sw=BW)
    s.circle(sx, sy, 40, fill=s.ball(dark(c, 0.1), 0.4, 0.3), sw=4)
    s.path(star(sx, sy, 22, 10, 4), fill=P["gold"], sw=3.5)
    for a in range(0, 360, 45):
        ax, ay = sx + 58 * math.cos(math.radians(a)), sy + 58 * math.sin(math.radians(a))
        bx, by = sx + 76 * math.cos(math.radians(a)), sy + 76 * math.sin(math.radians(a))
        s.path(f"M{ax - 7 * math.sin(math.radians(a)):.1f},{ay + 7 * math.cos(math.radians(a)):.1f} L{bx:.1f},{by:.1f} L{ax + 7 * math.sin(math.radians(a)):.1f},{ay - 7 * math.cos(math.radians(a)):.1f}",
               fill=P["steel_l"], sw=3.5)
    if mode == "attack1":
        s.path("M4,120 Q-10,150 8,190 M30,90 Q14,110 20,140", stroke="#ffffff", sw=6, op=0.7)
    if mode == "damaged":
        hit(s, 230, 70)
    return s


# 2: green slime king with a crown
def round_(mode, phase=0):
    s = Svg(340, 340)
    c = "#56c24a"
    sq = {0: (1.0, 1.0), 1: (1.05, 0.94)}[phase] if mode == "walk" else {"attack0": (0.92, 1.08), "attack1": (1.1, 0.9), "damaged": (1.04, 0.96)}[mode]
    s.shadow(170, 324, 140 * sq[0], 14)
    s.open(f"translate(170 330) scale({sq[0]} {sq[1]}) translate(-170 -330)")
    s.path("M24,316 Q10,210 70,140 Q120,84 170,84 Q220,84 270,140 Q330,210 316,316 Q280,332 250,318 Q220,334 190,318 Q160,334 130,318 Q100,334 70,318 Q44,332 24,316 Z",
           fill=s.ball(c, 0.5, 0.3), sw=BW)
    s.path("M60,200 Q72,150 116,122", stroke="#ffffff", sw=12, op=0.45)
    s.ellipse(104, 150, 22, 10, fill="#ffffff", stroke=None, op=0.5, extra='transform="rotate(-40 104 150)"')
    for x, y, r in ((230, 250, 14), (262, 200, 9), (120, 282, 10)):
        s.circle(x, y, r, fill=light(c, 0.4), stroke=None, op=0.6)
    # crown
    s.path("M116,104 L108,36 L144,70 L170,20 L196,70 L232,36 L224,104 Q170,92 116,104 Z", fill=s.shade(P["gold"], 0.5, 0.25), sw=BW)
    for x, col in ((140, P["red"]), (170, P["mana"]), (200, P["purple"])):
        s.circle(x, 86, 9, fill=s.ball(col), sw=3.5)
    # face
    ey = 182
    big_eye(s, 118, ey, 22, mode, iris=P["green_d"], look=-0.35)
    big_eye(s, 192, ey, 22, mode, iris=P["green_d"], look=-0.35)
    if mode != "damaged":
        s.path("M88,148 L136,160 M222,148 L176,160", stroke=OUT, sw=9)
    if mode == "attack1":
        s.path("M96,234 Q150,220 204,234 Q196,290 150,290 Q104,290 96,234 Z", fill="#1e5a24", sw=5)
        s.circle(124, 256, 16, fill=s.ball(P["green_l"], 0.5), sw=4)
    elif mode == "attack0":
        s.path("M120,240 Q150,226 180,240 Q172,262 150,262 Q128,262 120,240 Z", fill="#1e5a24", sw=5)
    elif mode == "damaged":
        s.path("M104,246 Q124,232 150,246 Q176,260 196,246", stroke=OUT, sw=6)
    else:
        s.path("M104,238 Q150,262 196,238", stroke=OUT, sw=6)
        s.path("M120,244 L126,258 L134,247 M166,247 L174,258 L180,244", fill="#ffffff", sw=3)
    s.close()
    if mode == "damaged":
        hit(s, 290, 110)
    if mode == "attack0":
        for x, y in ((30, 120), (310, 110)):
            s.path(f"M{x},{y} L{x},{y-30}", stroke="#ffffff", sw=6, op=0.6)
    return s


# 3: floating violet stone eye with three cannons
def laser(mode, phase=0):
    s = Svg(340, 340)
    c = "#7d5bbf"
    bob = -10 if phase == 1 else 0
    s.shadow(180, 326, 96 + (8 if phase == 0 else 0), 12, op=0.22)
    s.open(f"translate({10 if mode == 'damaged' else 0} {bob}) rotate({7 if mode == 'damaged' else 0} 190 170)")
    # floating rock fins
    for ang in (-50, 50, 180):
        s.open(f"rotate({ang} 196 170)")
        s.path("M300,150 L336,170 L300,190 Q290,170 300,150 Z", fill=s.shade(dark(c, 0.25)), sw=5)
        s.close()
    # cannons (fire points ~ (40,95), (30,170), (40,245))
    charge = mode == "attack0"
    fire = mode == "attack1"
    for y, x in ((95, 56), (170, 46), (245, 56)):
        s.rect(x, y - 16, 70, 32, rx=10, fill=s.lin("cn", [(0, P["steel_l"]), (1, P["steel_d"])]), sw=5)
        s.rect(x - 10, y - 20, 18, 40, rx=6, fill=s.shade(P["gold"]), sw=4)
        if charge or fire:
            s.circle(x - 14, y, 20 if fire else 13, fill=s.rad("cg", [(0, "#ffffff"), (0.5, "#ff8af4"), (1, P["purple"], 0)]), stroke=None)
        if fire:
            s.path(star(x - 14, y, 30, 12, 8), fill="#ffe6fd", stroke=None, op=0.9)
    # the stone body
    s.circle(196, 170, 112, fill=s.ball(c, 0.4, 0.35), sw=BW)
    s.path("M118,100 L138,120 L130,146 M258,86 L244,112 L262,130 M276,226 L250,236", stroke=dark(c, 0.4), sw=4)
    for a in range(0, 360, 60):
        x, y = 196 + 94 * math.cos(math.radians(a + 30)), 170 + 94 * math.sin(math.radians(a + 30))
        s.path(sparkle(round(x, 1), round(y, 1), 9), fill=P["mana_l"] if not charge else "#ffb8f8", stroke=None, op=0.9)
    # the eye
    if mode == "damaged":
        s.ellipse(180, 170, 62, 50, fill="#ffffff", sw=5)
        s.path("M130,150 L200,170 L130,190", stroke=P["eye"], sw=9)
        s.path("M150,120 L170,150 L160,170 L182,196", stroke=dark(c, 0.4), sw=4)
    else:
        s.ellipse(180, 170, 66, 54, fill=s.rad("sc", [(0, "#ffffff"), (0.8, "#f0e8ff"), (1, "#c8b8f0")]), sw=5)
        irc = "#ff4fd8" if (charge or fire) else "#5a2db0"
        s.circle(162, 172, 32, fill=s.ball(irc, 0.5, 0.3), sw=4)
        s.ellipse(158, 172, 10, 22, fill=OUT, stroke=None)
        s.circle(150, 158, 8, fill="#ffffff", stroke=None)
        s.path("M114,134 Q180,100 246,140", stroke=OUT, sw=10)
    s.close()
    if mode == "damaged":
        hit(s, 300, 70)
    return s


# 4: olive armoured turtle with a rocket pod
def missile(mode, phase=0):
    s = Svg(340, 340)
    c = "#7c9a3c"
    s.shadow(186, 326, 130, 13)
    bob = -5 if phase == 1 else 0
    legs(s, (120, 170, 236, 282), 272 + bob, 330, phase, "#a8b860", 28)
    s.open(f"translate({10 if mode == 'damaged' else 0} {bob}) rotate({6 if mode == 'damaged' else 0} 190 290)")
    # rocket pod on the back: tubes point up-left; fire point ~ (150, 60)
    tilt = {"attack0": -12, "attack1": -18}.get(mode, 0)
    s.open(f"rotate({tilt} 220 150)")
    s.rect(170, 96, 130, 76, rx=16, fill=s.shade(P["grey"], 0.4, 0.3), sw=BW)
    for i, y in enumerate((62, 100, 138)):
        s.open(f"rotate(24 260 {y + 15})")
        s.rect(150, y, 120, 30, rx=12, fill=s.lin("tb", [(0, P["steel_l"]), (1, P["steel_d"])]), sw=5)
        s.rect(146, y - 2, 20, 34, rx=6, fill=s.shade(P["red"]), sw=4)
        s.close()
    s.rect(208, 150, 60, 14, rx=6, fill="#f2c23a", sw=3.5)
    s.path("M214,150 L226,164 M238,150 L250,164", stroke=OUT, sw=4)
    s.close()
    if mode == "attack1":
        for x, y, r in ((140, 40, 26), (110, 70, 20), (160, 14, 16)):
            s.circle(x, y, r, fill=s.ball("#e8e4ea", 0.5, 0.2), sw=4)
        s.path(star(150, 54, 26, 10, 8), fill="#ffe27a", stroke=None, op=0.9)
    # shell
    s.path("M80,262 Q84,164 190,156 Q300,152 316,262 Z", fill=s.ball(c, 0.4, 0.3), sw=BW)
    s.path("M130,258 L150,200 L200,186 L250,200 L270,258 M150,200 L120,186 M250,200 L284,196 M200,186 L200,164", stroke=dark(c, 0.35), sw=5)
    s.path("M70,262 L326,262 Q322,286 300,286 L92,286 Q72,286 70,262 Z", fill=s.shade("#d8c77a", 0.3, 0.25), sw=BW)
    s.path("M110,270 L130,270 M170,270 L190,270 M230,270 L250,270", stroke=dark("#d8c77a", 0.3), sw=5)
    # head poking out at the left, with a helmet
    hx, hy = 66, 214 + (-8 if mode == "attack0" else 0)
    s.path(f"M{hx+40},{hy+30} Q{hx+30},{hy-2} {hx+60},{hy-12}", stroke=OUT, sw=40)
    s.path(f"M{hx+40},{hy+30} Q{hx+30},{hy-2} {hx+60},{hy-12}", stroke="#a8b860", sw=28)
    s.ellipse(hx, hy, 50, 42, fill=s.ball("#a8b860", 0.4, 0.3), sw=BW)
    s.path(f"M{hx-44},{hy-10} Q{hx-40},{hy-56} {hx+6},{hy-56} Q{hx+50},{hy-52} {hx+48},{hy-12} Z", fill=s.shade(P["grey"], 0.45, 0.3), sw=5)
    s.rect(hx - 30, hy - 30, 26, 10, rx=4, fill=P["steel_l"], stroke=None, op=0.7)
    big_eye(s, hx - 12, hy + 2, 13, mode, iris=P["red_d"], look=-0.35, lid=4 if mode != "damaged" else 0)
    if mode.startswith("attack"):
        s.path(f"M{hx-40},{hy+20} Q{hx-20},{hy+14} {hx},{hy+22} Q{hx-12},{hy+38} {hx-36},{hy+32} Z", fill="#4a1a22", sw=4)
    else:
        s.path(f"M{hx-40},{hy+22} Q{hx-22},{hy+30} {hx},{hy+22}", stroke=OUT, sw=5)
    s.close()
    if mode == "damaged":
        hit(s, 300, 70)
    return s


# 5: ice-blue wind djinn on a tornado tail
def whirl(mode, phase=0):
    s = Svg(340, 340)
    c = "#5ab8e8"
    s.shadow(176, 326, 80, 11, op=0.22)
    sway = {0: -10, 1: 10}[phase] if mode == "walk" else {"attack0": -4, "attack1": 6, "damaged": 14}[mode]
    # tornado tail
    for i, (y, w) in enumerate(((312, 34), (282, 52), (250, 70), (218, 86))):
        x = 176 + sway * (1 - i / 4) * (1 if i % 2 == 0 else -0.6)
        s.ellipse(round(x, 1), y, w, 16, fill=s.shade(light(c, 0.25 + 0.1 * (i % 2)), 0.4, 0.2), sw=5)
        s.path(f"M{x - w * 0.6:.1f},{y - 4} Q{x:.1f},{y + 8} {x + w * 0.6:.1f},{y - 4}", stroke="#ffffff", sw=4, op=0.7)
    s.open(f"translate({8 if mode == 'damaged' else 0} 0) rotate({7 if mode == 'damaged' else 0} 176 220)")
    # torso
    s.path("M110,212 Q96,130 176,112 Q256,130 242,212 Q176,236 110,212 Z", fill=s.ball(c, 0.45, 0.3), sw=BW)
    s.path("M140,150 Q176,170 212,150", stroke="#ffffff", sw=5, op=0.6)
    s.circle(176, 180, 14, fill=s.ball(P["gold"], 0.5), sw=4)
    # arms
    if mode == "attack0":
        arms = [(124, 140, 70, 50), (230, 140, 278, 60)]
    elif mode == "attack1":
        arms = [(124, 150, 46, 160), (230, 150, 290, 120)]
    else:
        arms = [(124, 150, 84, 200 + phase * 6), (230, 150, 274, 196 - phase * 6)]
    for x0, y0, x1, y1 in arms:
        s.path(f"M{x0},{y0} Q{(x0 + x1) / 2},{min(y0, y1) - 10} {x1},{y1}", stroke=OUT, sw=34)
        s.path(f"M{x0},{y0} Q{(x0 + x1) / 2},{min(y0, y1) - 10} {x1},{y1}", stroke=c, sw=22)
        s.rect(x1 - 14, y1 - 10, 28, 20, rx=6, fill=s.shade(P["gold"]), sw=4)
        s.circle(x1, y1, 15, fill=s.ball(light(c, 0.2)), sw=4)
    if mode.startswith("attack"):
        bx, by = (70, 40) if mode == "attack0" else (30, 160)
        s.circle(bx, by, 30, fill=s.rad("wb", [(0, "#ffffff"), (0.6, P["mana_l"], 0.8), (1, P["mana_l"], 0)]), stroke=None)
        s.path(f"M{bx - 20},{by} Q{bx},{by - 22} {bx + 20},{by} Q{bx},{by + 14} {bx - 10},{by}", stroke="#ffffff", sw=4)
    # head with a top-knot and a long moustache
    hx, hy = 170, 82
    s.path(f"M{hx + 6},{hy - 44} Q{hx + 40},{hy - 90} {hx + 70},{hy - 70} Q{hx + 44},{hy - 60} {hx + 30},{hy - 36} Z", fill=s.shade("#2f6fb0"), sw=5)
    s.circle(hx, hy, 50, fill=s.ball(c, 0.45, 0.25), sw=BW)
    s.circle(hx + 14, hy - 44, 14, fill=s.ball("#2f6fb0"), sw=4)
    big_eye(s, hx - 22, hy - 4, 12, mode, iris="#1f4f8f")
    big_eye(s, hx + 12, hy - 4, 12, mode, iris="#1f4f8f")
    if mode != "damaged":
        s.path(f"M{hx - 40},{hy - 24} L{hx - 10},{hy - 14} M{hx + 30},{hy - 24} L{hx + 2},{hy - 14}", stroke=OUT, sw=7)
    s.path(f"M{hx - 8},{hy + 20} Q{hx - 40},{hy + 18} {hx - 64},{hy + 44} Q{hx - 36},{hy + 30} {hx - 8},{hy + 32} Q{hx + 20},{hy + 30} {hx + 44},{hy + 44} Q{hx + 24},{hy + 18} {hx - 8},{hy + 20} Z",
           fill="#ffffff", sw=4)
    if mode.startswith("attack"):
        s.ellipse(hx - 8, hy + 42, 10, 8, fill="#1f3f6f", sw=3.5)
    s.close()
    if mode == "damaged":
        hit(s, 290, 60)
    return s


def whirl_blade():
    s = Svg(200, 200)
    for a in range(0, 360, 120):
        s.open(f"rotate({a} 100 100)")
        s.path("M100,100 Q112,40 170,18 Q150,60 150,96 Q130,92 100,100 Z", fill=s.lin("wbl", [(0, P["steel_l"]), (1, P["steel_d"])]), sw=5)
        s.path("M112,70 Q132,40 160,26", stroke="#ffffff", sw=4)
        s.close()
    s.circle(100, 100, 26, fill=s.ball(P["gold"], 0.5), sw=5)
    s.circle(100, 100, 10, fill=s.ball("#2f6fb0"), sw=3.5)
    s.circle(100, 100, 96, fill="none", stroke="#ffffff", sw=4, op=0.35)
    return s


def shot_fire():
    s = Svg(80, 56)
    fireball(s, "M26,8 Q52,4 78,28 Q52,52 26,48 Z", [(0, "#ffcf3a", 0.95), (1, "#ff3a1a", 0)], 28, 28, 21, "#ff4a1a", 4,
             ids=("ft", "fc"))
    s.path("M18,20 Q22,14 30,14", stroke="#ffffff", sw=4, op=0.8)
    return s


def shot_ring():
    s = Svg(72, 72)
    s.circle(36, 36, 34, fill=s.rad("rh", [(0, P["green_l"], 0), (0.6, P["green_l"], 0.5), (1, P["green_l"], 0)]), stroke=None)
    s.circle(36, 36, 22, fill="none", stroke=OUT, sw=16)
    s.circle(36, 36, 22, fill="none", stroke=s.lin("rr", [(0, P["green_l"]), (1, P["green"])]), sw=9)
    s.path("M20,26 Q26,16 38,14", stroke="#ffffff", sw=3.5)
    return s


def missile_shot():
    s = Svg(96, 44)
    s.path("M70,12 Q96,8 94,22 Q96,36 70,32 Z", fill=s.lin("mf", [(0, "#ffe27a"), (1, "#ff5a1a", 0)], 0, 0, 1, 0), stroke=None)
    s.path("M10,22 Q14,10 30,10 L70,10 L70,34 L30,34 Q14,34 10,22 Z", fill=s.shade(P["steel"], 0.45, 0.3), stroke=OUT, sw=4)
    s.path("M10,22 Q14,10 30,10 L32,10 L32,34 L30,34 Q14,34 10,22 Z", fill=s.shade(P["red"]), stroke=OUT, sw=4)
    s.path("M56,10 L70,2 L74,10 M56,34 L70,42 L74,34", fill=s.shade(P["red"]), stroke=OUT, sw=3.5)
    s.path("M36,16 L64,16", stroke="#ffffff", sw=3, op=0.7)
    return s


def shot_wind():
    s = Svg(80, 64)
    s.path("M60,4 Q10,10 8,32 Q10,54 60,60 Q30,46 30,32 Q30,18 60,4 Z", fill=s.lin("wd", [(0, "#ffffff"), (1, P["mana_l"])]), stroke=OUT, sw=4)
    s.path("M46,18 Q34,24 34,32 Q34,40 46,46", stroke=P["mana"], sw=3.5)
    for y in (20, 32, 44):
        s.path(f"M52,{y} L76,{y}", stroke="#ffffff", sw=4, op=0.7)
    return s


def head_icon(draw):
    """A round badge with the boss's head, cut from its first walk frame."""
    inner = draw("walk", 0)
    s = Svg(112, 112)
    s.defs, s.ids = inner.defs, inner.ids
    s.circle(56, 58, 52, fill=dark("#3b2f52", 0.3), stroke=None)
    s.circle(56, 54, 52, fill=s.lin("ib", [(0, "#fff4dc"), (1, "#e6cfa0")]), stroke=OUT, sw=LW_ICON)
    return s, inner


ICON_K = 0.28   # the whole boss, small, inside its badge


FRAMES = [("walk_0", "walk", 0), ("walk_1", "walk", 1), ("attack_0", "attack0"), ("attack_1", "attack1"),
          ("damaged", "damaged")]
BOSSES = {"front": front, "round": round_, "laser": laser, "missile": missile, "whirl": whirl}


def build():
    for name, draw in BOSSES.items():
        save_frames(f"boss/{name}", draw, FRAMES)
        s, inner = head_icon(draw)
        s.open(f"translate({56 - 170 * ICON_K} {54 - 176 * ICON_K}) scale({ICON_K})")
        s.body += inner.body
        s.close()
        save(f"boss/icon_{name}", s)
    save("boss/whirl_blade", whirl_blade())
    save("boss/shot_fire", shot_fire())
    save("boss/shot_ring", shot_ring())
    save("boss/missile", missile_shot())
    save("boss/shot_wind", shot_wind())
    save("boss/hp_back", bar_back(240, 32, 16), (16, 16, 16, 16))
    save("boss/hp_fill", bar_fill(240, 32, P["red"]), (16, 16, 16, 16))
