"""The Warrior and the Healer (facing right), their guide ring, fever auras, magnet and gauges."""
import math
from common import Svg, save, P, OUT, LW, LW_ICON, light, dark, sparkle, star


def eyes(s, x1, x2, y, kind, r=7.5):
    if kind == "open":
        for x in (x1, x2):
            s.ellipse(x, y, r * 0.8, r, fill=P["eye"], stroke=None)
            s.circle(x + r * 0.25, y - r * 0.4, r * 0.32, fill="#fff", stroke=None)
    elif kind == "fierce":
        for x in (x1, x2):
            s.ellipse(x, y, r * 0.8, r * 0.9, fill=P["eye"], stroke=None)
            s.circle(x + r * 0.25, y - r * 0.35, r * 0.3, fill="#fff", stroke=None)
        s.path(f"M{x1-9},{y-14} L{x1+7},{y-9}", stroke=P["eye"], sw=4.5)
        s.path(f"M{x2+9},{y-14} L{x2-7},{y-9}", stroke=P["eye"], sw=4.5)
    elif kind == "squint":
        for x, d in ((x1, 1), (x2, -1)):
            s.path(f"M{x-7*d},{y-6} L{x+5*d},{y} L{x-7*d},{y+6}", stroke=P["eye"], sw=4.5)
    elif kind == "x":
        for x in (x1, x2):
            s.path(f"M{x-6},{y-6} L{x+6},{y+6} M{x+6},{y-6} L{x-6},{y+6}", stroke=P["eye"], sw=4.5)
    elif kind == "happy":
        for x in (x1, x2):
            s.path(f"M{x-7},{y+3} Q{x},{y-8} {x+7},{y+3}", stroke=P["eye"], sw=4.5)


def mouth(s, x, y, kind):
    if kind == "smile":
        s.path(f"M{x-7},{y} Q{x},{y+7} {x+7},{y}", stroke=P["eye"], sw=3.5)
    elif kind == "shout":
        s.path(f"M{x-7},{y-2} Q{x},{y-4} {x+7},{y-2} Q{x+5},{y+10} {x},{y+10} Q{x-5},{y+10} {x-7},{y-2} Z",
               fill="#7a2233", stroke=P["eye"], sw=3)
    elif kind == "ouch":
        s.path(f"M{x-7},{y+3} Q{x-3},{y-3} {x},{y+2} Q{x+3},{y+6} {x+7},{y}", stroke=P["eye"], sw=3.5)
    elif kind == "flat":
        s.path(f"M{x-6},{y+2} L{x+6},{y+2}", stroke=P["eye"], sw=3.5)
    elif kind == "o":
        s.ellipse(x, y + 2, 4, 5, fill="#7a2233", stroke=P["eye"], sw=3)


def sword(s, hx, hy, ang, glow=False):
    """A broadsword held at (hx, hy), blade pointing at angle ang (degrees, 0 = right, -90 = up)."""
    s.open(f"translate({hx} {hy}) rotate({ang})")
    if glow:
        s.path("M10,-14 L90,-10 L108,0 L90,10 L10,14 Z", fill="#fff8d0", stroke=None, op=0.45)
    blade = s.lin("blade", [(0, P["steel_l"]), (0.5, P["steel"]), (1, P["steel_d"])], 0, 0, 0, 1)
    s.path("M14,-8 L84,-8 L102,0 L84,8 L14,8 Z", fill=blade)
    s.path("M18,0 L86,0", stroke=P["steel_l"], sw=2.5)
    s.rect(2, -20, 14, 40, rx=6, fill=s.shade(P["gold"]))
    s.rect(-22, -6, 26, 12, rx=5, fill=s.shade(P["brown"]))
    s.circle(-24, 0, 7, fill=s.ball(P["gold"]))
    s.close()


WX = 44   # the Warrior is drawn at x 0..220 and shifted so its body sits in the middle of the frame


def warrior(pose):
    s = Svg(300, 220)
    lean = pose.get("lean", 0)
    dx = pose.get("dx", 0) + WX
    s.shadow(104 + WX, 208, 58, 9)
    s.open(f"translate({dx} 0) rotate({lean} 104 205)")
    # cape
    s.path("M78,112 Q52,150 50,192 Q70,200 86,188 Q92,150 104,118 Z", fill=s.shade(P["red_d"], 0.25, 0.3))
    # legs
    for x in (84, 114):
        s.rect(x - 11, 160, 24, 34, rx=9, fill=s.shade(P["blue_d"], 0.25, 0.2))
        s.path(f"M{x-14},{206} L{x-14},{192} Q{x-14},{186} {x-8},{186} L{x+10},{186} Q{x+18},{188} {x+20},{198} L{x+20},{206} Z",
               fill=s.shade(P["brown"], 0.3, 0.3))
    # shield arm (far side)
    s.path("M64,120 L96,112 L96,160 Q80,184 64,160 Z", fill=s.shade(P["blue"]), sw=LW)
    s.path("M80,124 L80,166 M70,140 L90,138", stroke=P["gold"], sw=5)
    # torso
    s.rect(78, 110, 62, 62, rx=22, fill=s.shade(P["red"]))
    s.path("M86,118 Q109,110 132,118 L130,146 Q109,156 88,146 Z", fill=s.shade(P["steel"], 0.5, 0.25), sw=4)
    s.path("M96,124 Q106,120 116,124", stroke=P["steel_l"], sw=3, op=0.9)
    s.rect(78, 152, 62, 11, rx=4, fill=s.shade(P["gold"]), sw=4)
    s.rect(102, 151, 14, 13, rx=3, fill=P["gold_l"], sw=3)
    # head
    hx, hy = 112 + pose.get("hx", 0), 74 + pose.get("hy", 0)
    s.circle(hx, hy, 40, fill=s.ball(P["skin"], 0.35, 0.18))
    s.ellipse(hx + 22, hy + 12, 7, 4.5, fill=P["blush"], stroke=None, op=0.7)
    # helmet
    s.path(f"M{hx-42},{hy+4} Q{hx-44},{hy-44} {hx},{hy-46} Q{hx+40},{hy-46} {hx+42},{hy-6} "
           f"L{hx+30},{hy-8} Q{hx+26},{hy-22} {hx+6},{hy-22} L{hx-14},{hy-22} L{hx-14},{hy+16} Q{hx-30},{hy+18} {hx-42},{hy+4} Z",
           fill=s.ball(P["steel"], 0.5, 0.35))
    s.path(f"M{hx-24},{hy-36} Q{hx},{hy-44} {hx+24},{hy-34}", stroke=P["steel_l"], sw=4, op=0.9)
    s.path(f"M{hx-6},{hy-44} Q{hx-18},{hy-70} {hx-46},{hy-66} Q{hx-30},{hy-58} {hx-30},{hy-40} Z", fill=s.shade(P["red"]))
    eyes(s, hx + 4, hx + 26, hy + 2, pose.get("eyes", "open"))
    mouth(s, hx + 16, hy + 22, pose.get("mouth", "smile"))
    # sword arm
    ax, ay = pose.get("hand", (150, 140))
    s.path(f"M118,124 Q{(118+ax)/2+4},{(124+ay)/2+10} {ax},{ay}", stroke=OUT, sw=19)
    s.path(f"M118,124 Q{(118+ax)/2+4},{(124+ay)/2+10} {ax},{ay}", stroke=P["red"], sw=11)
    sword(s, ax, ay, pose.get("sword", -55), pose.get("glow", False))
    s.circle(ax, ay, 10, fill=s.ball(P["steel"]), sw=4)
    s.close()
    for fx in pose.get("fx", []):
        fx(s)
    return s


def stars_fx(cx, cy):
    def f(s):
        for i, (x, y) in enumerate(((cx - 30, cy), (cx, cy - 14), (cx + 30, cy))):
            s.path(star(x, y, 11, 5), fill=P["gold"], sw=3)
    return f


def hit_fx(cx, cy):
    def f(s):
        s.path(star(cx, cy, 26, 11, 8), fill="#fff3b0", sw=3, op=0.95)
    return f


def sweep_fx(s):
    s.path("M190,34 Q286,100 232,200 Q250,110 180,56 Z", fill="#ffffff", stroke=None, op=0.55)


def lines_fx(s):
    for y in (58, 80, 102):
        s.path(f"M4,{y} L30,{y}", stroke="#ffffff", sw=4, op=0.7)


WARRIOR = {
    "warrior_idle": dict(hand=(152, 142), sword=-60),
    "warrior_attack_0": dict(lean=-8, hand=(94, 116), sword=-118, eyes="fierce", mouth="flat", hx=-4),
    "warrior_attack_1": dict(lean=8, dx=6, hand=(150, 134), sword=-12, eyes="fierce", mouth="shout", glow=True, fx=[sweep_fx]),
    "warrior_attack_2": dict(lean=10, dx=8, hand=(160, 158), sword=28, eyes="fierce", mouth="shout"),
    "warrior_damaged": dict(lean=-12, dx=-8, hand=(148, 152), sword=-28, eyes="squint", mouth="ouch", fx=[hit_fx(220, 60)]),
}


def healer(pose):
    s = Svg(200, 220)
    lean = pose.get("lean", 0)
    dx = pose.get("dx", 0)
    s.shadow(96, 208, 56, 9)
    if pose.get("aura"):
        s.circle(100, 120, 92, fill=s.rad("aura", [(0, P["green_l"], 0.7), (0.7, P["green_l"], 0.25), (1, P["green_l"], 0)]), stroke=None)
    s.open(f"translate({dx} 0) rotate({lean} 96 205)")
    # robe
    s.path("M62,118 Q50,170 44,204 L148,204 Q142,170 130,118 Q96,104 62,118 Z", fill=s.shade(P["robe"], 0.6, 0.12))
    s.path("M88,120 L84,204 L108,204 L104,120 Z", fill=s.shade(P["green"]), sw=4)
    s.path("M90,150 L102,150 M96,144 L96,160", stroke=P["gold_l"], sw=4)
    s.rect(62, 140, 68, 10, rx=4, fill=s.shade(P["gold"]), sw=4)
    # far arm with book-less hand
    s.path("M70,126 Q58,150 66,168", stroke=OUT, sw=17)
    s.path("M70,126 Q58,150 66,168", stroke=P["robe_d"], sw=9)
    # head and hood
    hx, hy = 98 + pose.get("hx", 0), 78 + pose.get("hy", 0)
    s.path(f"M{hx-46},{hy+36} Q{hx-56},{hy-52} {hx+4},{hy-54} Q{hx+54},{hy-50} {hx+46},{hy+28} Q{hx},{hy+52} {hx-46},{hy+36} Z",
           fill=s.ball(P["green"], 0.45, 0.3))
    s.circle(hx + 6, hy + 2, 34, fill=s.ball(P["skin"], 0.35, 0.18))
    s.path(f"M{hx-28},{hy-10} Q{hx-4},{hy-44} {hx+38},{hy-18} Q{hx+18},{hy-30} {hx-4},{hy-22} Q{hx-18},{hy-16} {hx-28},{hy-10} Z",
           fill="#f7d36a", sw=3.5)
    s.path(f"M{hx-30},{hy-34} Q{hx+4},{hy-50} {hx+36},{hy-30}", stroke=P["green_l"], sw=4, op=0.8)
    s.ellipse(hx + 24, hy + 14, 6.5, 4, fill=P["blush"], stroke=None, op=0.7)
    eyes(s, hx + 2, hx + 22, hy + 4, pose.get("eyes", "open"), r=7)
    mouth(s, hx + 14, hy + 20, pose.get("mouth", "smile"))
    # staff in the near hand
    ax, ay = pose.get("hand", (140, 150))
    tx, ty = pose.get("top", (150, 52))
    bx, by = ax + (ax - tx) * 0.45, ay + (ay - ty) * 0.45
    s.path(f"M{bx},{by} L{tx},{ty}", stroke=OUT, sw=13)
    s.path(f"M{bx},{by} L{tx},{ty}", stroke=P["brown_l"], sw=6)
    glow = pose.get("staffglow", 0.35)
    s.circle(tx, ty - 4, 28, fill=s.rad("sg", [(0, P["mana_l"], 0.9), (1, P["mana_l"], 0)]), stroke=None, op=glow * 2 if glow < 0.5 else 1)
    s.path(f"M{tx},{ty-26} L{tx+13},{ty-6} L{tx},{ty+12} L{tx-13},{ty-6} Z", fill=s.shade(P["mana"], 0.55, 0.25), sw=4)
    s.path(f"M{tx-4},{ty-14} L{tx},{ty-20}", stroke="#fff", sw=3)
    s.path(f"M118,126 Q{(118+ax)/2+6},{(126+ay)/2+8} {ax},{ay}", stroke=OUT, sw=17)
    s.path(f"M118,126 Q{(118+ax)/2+6},{(126+ay)/2+8} {ax},{ay}", stroke=P["robe"], sw=9)
    s.circle(ax, ay, 8.5, fill=s.ball(P["skin"], 0.3, 0.2), sw=4)
    s.close()
    for fx in pose.get("fx", []):
        fx(s)
    return s


def heal_fx(s):
    for x, y, r in ((150, 26, 12), (178, 60, 9), (124, 14, 7), (40, 70, 9), (30, 120, 7)):
        s.path(sparkle(x, y, r), fill="#ffffff", stroke=P["green_d"], sw=2.5)
    for x, y in ((176, 104), (28, 96)):
        s.path(f"M{x-9},{y} L{x+9},{y} M{x},{y-9} L{x},{y+9}", stroke=OUT, sw=9)
        s.path(f"M{x-9},{y} L{x+9},{y} M{x},{y-9} L{x},{y+9}", stroke=P["green_l"], sw=5)


HEALER = {
    "healer_idle": dict(),
    "healer_heal": dict(hand=(140, 116), top=(146, 36), eyes="happy", mouth="o", staffglow=1, aura=True, fx=[heal_fx], hy=-2),
    "healer_damaged": dict(lean=-12, dx=-8, hand=(130, 156), top=(118, 62), eyes="squint", mouth="ouch", fx=[hit_fx(168, 70)]),
}


def defeated(draw, pose, w, h, base_y, dxin=0):
    """A hero fallen on its back, feet to the right, with dizzy stars."""
    inner = draw(pose)
    s = Svg(w, h)
    s.defs = inner.defs
    s.ids = inner.ids
    s.shadow(w / 2, base_y - 4, 100, 11)
    s.open(f"translate({(w - 220) / 2 - dxin} {base_y - 176})")
    s.open("rotate(-90 110 110)")
    s.body += [b for b in inner.body[1:]]
    s.close()
    s.close()
    stars_fx(w / 2 - 50, base_y - 150)(s)
    return s


def guide_ring():
    s = Svg(200, 200)
    s.circle(100, 100, 88, fill="none", stroke="#ffffff", sw=10, op=0.9)
    s.circle(100, 100, 88, fill="none", stroke=P["gold_l"], sw=4, op=0.9)
    for a in range(0, 360, 90):
        x = 100 + 88 * math.cos(math.radians(a + 45))
        y = 100 + 88 * math.sin(math.radians(a + 45))
        s.circle(x, y, 9, fill="#ffffff", stroke=P["gold"], sw=3)
    s.circle(100, 100, 74, fill="none", stroke="#ffffff", sw=3, op=0.45)
    return s


def fever_aura(kind):
    s = Svg(260, 260)
    glow = s.rad("ag", [(0, "#ffffff", 0.0), (0.55, "#ffffff", 0.15), (0.8, "#ffffff", 0.55), (1, "#ffffff", 0)])
    s.circle(130, 130, 128, fill=glow, stroke=None)
    if kind == 0:   # flame crown
        d = "M130,8 "
        n = 12
        for i in range(n):
            a0 = math.radians(-90 + i * 360 / n)
            a1 = math.radians(-90 + (i + 0.5) * 360 / n)
            a2 = math.radians(-90 + (i + 1) * 360 / n)
            d += f"Q{130+150*math.cos(a1):.1f},{130+150*math.sin(a1):.1f} {130+122*math.cos(a2):.1f},{130+122*math.sin(a2):.1f} "
            d += f"Q{130+98*math.cos(a2+0.1):.1f},{130+98*math.sin(a2+0.1):.1f} {130+122*math.cos(a2):.1f},{130+122*math.sin(a2):.1f} "
        s.circle(130, 130, 112, fill="none", stroke="#ffffff", sw=8, op=0.75)
        for i in range(12):
            a = math.radians(i * 30)
            x, y = 130 + 116 * math.cos(a), 130 + 116 * math.sin(a)
            s.path(f"M{x:.1f},{y:.1f} Q{130+136*math.cos(a+0.1):.1f},{130+136*math.sin(a+0.1):.1f} {130+146*math.cos(a):.1f},{130+146*math.sin(a):.1f}",
                   stroke="#ffffff", sw=7, op=0.8)
    elif kind == 1:  # sparkle ring
        s.circle(130, 130, 104, fill="none", stroke="#ffffff", sw=5, op=0.6)
        for i in range(8):
            a = math.radians(i * 45 + 22)
            s.path(sparkle(130 + 108 * math.cos(a), 130 + 108 * math.sin(a), 18 if i % 2 else 12), fill="#ffffff", stroke=None, op=0.95)
    else:           # rising stripes
        for i, x in enumerate((40, 80, 180, 220)):
            s.path(f"M{x},{230 - i % 2 * 20} L{x},{60 + i % 2 * 30}", stroke="#ffffff", sw=9, op=0.7)
        s.ellipse(130, 220, 110, 28, fill="none", stroke="#ffffff", sw=6, op=0.8)
        for x, y in ((60, 40), (200, 70), (130, 18)):
            s.path(sparkle(x, y, 14), fill="#ffffff", stroke=None)
    return s


def magnet():
    s = Svg(96, 96)
    s.circle(48, 48, 44, fill=s.rad("mg", [(0, "#ffffff", 0.6), (1, "#ffffff", 0)]), stroke=None)
    s.path("M20,22 L20,52 Q20,80 48,80 Q76,80 76,52 L76,22 L58,22 L58,52 Q58,62 48,62 Q38,62 38,52 L38,22 Z",
           fill=s.shade(P["red"]), sw=LW_ICON)
    s.rect(18, 14, 22, 16, rx=3, fill=s.shade(P["steel"], 0.5), sw=LW_ICON)
    s.rect(56, 14, 22, 16, rx=3, fill=s.shade(P["steel"], 0.5), sw=LW_ICON)
    s.path("M26,48 Q26,70 44,72", stroke="#ffffff", sw=3.5, op=0.55)
    for x, y in ((10, 6), (86, 6)):
        s.path(sparkle(x, y, 6), fill=P["mana_l"], stroke=None)
    return s


def ring_gauge(fill):
    s = Svg(140, 140)
    if fill:
        s.circle(70, 70, 56, fill="none", stroke=s.lin("rg", [(0, P["mana_l"]), (1, P["mana"])]), sw=14)
        s.circle(70, 70, 56, fill="none", stroke="#ffffff", sw=3, op=0.6)
    else:
        s.circle(70, 70, 56, fill="none", stroke=OUT, sw=22, op=0.85)
        s.circle(70, 70, 56, fill="none", stroke="#463a5c", sw=14)
    return s


def small_bar(fill):
    s = Svg(120, 24)
    if fill:
        s.rect(3, 4, 114, 16, rx=8, fill=s.shade(P["green"], 0.5, 0.2), stroke=None)
        s.rect(9, 6, 102, 4, rx=2, fill="#ffffff", stroke=None, op=0.5)
    else:
        s.rect(2, 2, 116, 20, rx=10, fill="#3b2f4f", stroke=OUT, sw=3)
    return s


def spawn_flash():
    s = Svg(280, 280)
    s.circle(140, 140, 138, fill=s.rad("sf", [(0, "#ffffff", 1), (0.35, P["gold_l"], 0.8), (0.7, P["gold"], 0.25), (1, P["gold"], 0)]), stroke=None)
    for i in range(12):
        a = math.radians(i * 30)
        s.path(f"M{140+40*math.cos(a):.1f},{140+40*math.sin(a):.1f} L{140+132*math.cos(a):.1f},{140+132*math.sin(a):.1f}",
               stroke="#ffffff", sw=6 if i % 2 else 3, op=0.7)
    s.ellipse(140, 236, 110, 26, fill="none", stroke="#ffffff", sw=6, op=0.8)
    return s


def build():
    for name, pose in WARRIOR.items():
        save("hero/" + name, warrior(pose))
    save("hero/warrior_defeat", defeated(warrior, dict(hand=(150, 170), sword=10, eyes="x", mouth="o", dx=-WX), 300, 220, 212))
    for name, pose in HEALER.items():
        save("hero/" + name, healer(pose))
    save("hero/healer_defeat", defeated(healer, dict(hand=(136, 160), top=(170, 110), eyes="x", mouth="o", staffglow=0), 200, 220, 212, 12))
    save("hero/guide_ring", guide_ring())
    for k in range(3):
        save(f"hero/fever_aura_{k}", fever_aura(k))
    save("hero/magnet", magnet())
    save("hero/magnet_gauge_back", ring_gauge(False))
    save("hero/magnet_gauge_fill", ring_gauge(True))
    save("hero/heal_gauge_back", small_bar(False), (12, 12, 12, 12))
    save("hero/heal_gauge_fill", small_bar(True), (12, 12, 12, 12))
    save("hero/spawn_flash", spawn_flash())
