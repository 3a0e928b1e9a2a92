"""The field background and its overlays: the move area and the party's line."""
import math
import random
from common import Svg, save, P, OUT, LW, light, dark, star


def background():
    rnd = random.Random(7)
    s = Svg(1920, 1080)
    s.rect(0, 0, 1920, 1080, fill=s.lin("sky", [(0, "#7cc6f5"), (1, "#dff4ff")], 0, 0, 0, 1), stroke=None)
    # clouds
    for cx, cy, k in ((260, 90, 1.0), (820, 60, 0.8), (1380, 110, 1.2), (1780, 50, 0.7)):
        s.open(f"translate({cx} {cy}) scale({k})")
        s.path("M-90,30 Q-96,0 -60,-4 Q-50,-36 -10,-30 Q20,-54 54,-26 Q96,-30 96,8 Q112,30 80,36 L-70,36 Q-96,40 -90,30 Z",
               fill="#ffffff", stroke=None, op=0.85)
        s.close()
    # far hills
    s.path("M0,250 Q160,150 360,210 Q560,130 780,200 Q1000,120 1240,196 Q1480,130 1700,190 Q1820,160 1920,180 L1920,330 L0,330 Z",
           fill=s.lin("h1", [(0, "#a6d7c9"), (1, "#8cc5b0")], 0, 0, 0, 1), stroke=None)
    s.path("M0,290 Q200,220 420,270 Q660,210 900,262 Q1140,206 1380,258 Q1640,214 1920,250 L1920,360 L0,360 Z",
           fill=s.lin("h2", [(0, "#86c98a"), (1, "#6fb873")], 0, 0, 0, 1), stroke=None)
    # distant trees on the ridge
    for i in range(26):
        x = 40 + i * 74 + rnd.uniform(-20, 20)
        y = 272 + 14 * math.sin(i * 0.9)
        h = rnd.uniform(34, 56)
        s.path(f"M{x:.0f},{y - h:.0f} Q{x + 20:.0f},{y - h * 0.3:.0f} {x + 14:.0f},{y:.0f} L{x - 14:.0f},{y:.0f} Q{x - 20:.0f},{y - h * 0.3:.0f} {x:.0f},{y - h:.0f} Z",
               fill="#4f9c63", stroke=None, op=0.8)
    # the ground: meadow, with a trodden dirt road where the enemies come in
    s.rect(0, 320, 1920, 760, fill=s.lin("gr", [(0, "#8fd46a"), (0.4, "#78c25a"), (1, "#5ea94a")], 0, 0, 0, 1), stroke=None)
    s.path("M520,1080 Q470,900 560,760 Q480,600 600,470 Q560,400 640,340 L1920,330 L1920,1080 Z",
           fill=s.lin("rd", [(0, "#e2c08d"), (1, "#c79c68")], 0, 0, 0, 1), stroke=None)
    s.path("M520,1080 Q470,900 560,760 Q480,600 600,470 Q560,400 640,340", stroke="#a8824f", sw=8, op=0.45)
    # wheel ruts and pebbles on the road
    for y0 in (480, 640, 820, 960):
        s.path(f"M700,{y0} Q1200,{y0 - 24} 1920,{y0 + 10}", stroke="#b38a58", sw=6, op=0.35)
    for _ in range(70):
        x, y = rnd.uniform(660, 1900), rnd.uniform(360, 1070)
        r = rnd.uniform(4, 10)
        s.ellipse(round(x), round(y), round(r * 1.4, 1), round(r, 1), fill="#a5835a", stroke=None, op=0.5)
    # the camp at the left: a paved square behind the palisade
    s.path("M0,330 L150,330 L150,1080 L0,1080 Z", fill="#7c6a5a", stroke=None)
    for y in range(340, 1080, 56):
        for x in range(0, 150, 50):
            off = 25 if (y // 56) % 2 else 0
            s.rect(x - off + 4, y + 4, 44, 48, rx=8, fill="#93806c", stroke=None)
    # palisade posts
    for y in range(310, 1080, 46):
        s.path(f"M120,{y} L160,{y + 6} L160,{y + 44} L120,{y + 50} Z", fill=s.lin("post", [(0, "#b07a4a"), (1, "#7a4e2c")], 0, 0, 1, 0),
               stroke=OUT, sw=4)
        s.path(f"M160,{y + 6} L176,{y + 25} L160,{y + 44} Z", fill="#c48d58", stroke=OUT, sw=4)
    s.rect(112, 300, 20, 780, fill="#6a4326", stroke=OUT, sw=4)
    # tufts and flowers on the meadow
    for _ in range(90):
        x, y = rnd.uniform(190, 1900), rnd.uniform(350, 1070)
        k = 0.6 + (y - 350) / 720 * 0.7
        c = "#4f9c43" if rnd.random() < 0.6 else "#5fb04c"
        s.path(f"M{x - 10 * k:.0f},{y:.0f} Q{x - 8 * k:.0f},{y - 16 * k:.0f} {x - 2 * k:.0f},{y - 22 * k:.0f} Q{x:.0f},{y - 8 * k:.0f} {x + 2 * k:.0f},{y - 26 * k:.0f} "
               f"Q{x + 6 * k:.0f},{y - 10 * k:.0f} {x + 12 * k:.0f},{y - 18 * k:.0f} Q{x + 10 * k:.0f},{y - 6 * k:.0f} {x + 10 * k:.0f},{y:.0f} Z", fill=c, stroke=None, op=0.9)
    for _ in range(34):
        x, y = rnd.uniform(200, 560), rnd.uniform(360, 1060)
        col = rnd.choice(["#ffffff", "#ffe27a", "#ff9ab8"])
        for a in range(5):
            ang = math.radians(a * 72)
            s.circle(round(x + 5 * math.cos(ang), 1), round(y + 5 * math.sin(ang), 1), 4, fill=col, stroke=None)
        s.circle(round(x), round(y), 3, fill="#f2a33a", stroke=None)
    # bushes along the far edge of the meadow and the road
    for x, y, k in ((250, 338, 1.0), (420, 330, 0.8), (760, 334, 0.9), (1120, 330, 1.1), (1480, 336, 0.85), (1800, 332, 1.0)):
        bush(s, x, y, k)
    # a banner on the palisade
    s.rect(60, 200, 10, 150, rx=4, fill=s.shade(P["brown"]), stroke=OUT, sw=4)
    s.path("M70,208 Q110,200 150,212 Q132,232 150,252 Q110,242 70,252 Z", fill=s.shade(P["blue"]), stroke=OUT, sw=4)
    s.path(star(108, 230, 10, 4.5), fill=P["gold_l"], stroke=OUT, sw=2)
    # a soft vignette at the bottom
    s.rect(0, 900, 1920, 180, fill=s.lin("vg", [(0, "#000000", 0), (1, "#1a1024", 0.25)], 0, 0, 0, 1), stroke=None)
    return s


def bush(s, x, y, k):
    s.open(f"translate({x} {y}) scale({k})")
    s.path("M-70,10 Q-80,-24 -46,-30 Q-36,-58 -6,-50 Q20,-70 44,-44 Q78,-44 74,-10 Q86,8 66,14 L-60,14 Q-78,16 -70,10 Z",
           fill=s.lin("bu", [(0, "#7fcf5e"), (1, "#3f8f3e")]), stroke=OUT, sw=4)
    s.path("M-40,-24 Q-30,-40 -12,-38", stroke="#ffffff", sw=4, op=0.35)
    for cx, cy in ((-20, -14), (24, -24), (46, -4)):
        s.circle(cx, cy, 5, fill="#ff6a7a", stroke=OUT, sw=2)
    s.close()


def move_area():
    s = Svg(240, 240)
    s.rect(6, 6, 228, 228, rx=36, fill="#ffffff", stroke=None, op=0.14)
    s.rect(6, 6, 228, 228, rx=36, fill="none", stroke="#ffffff", sw=4, op=0.75)
    s.rect(16, 16, 208, 208, rx=28, fill="none", stroke="#ffffff", sw=2, op=0.35)
    for cx, cy, sx, sy in ((6, 6, 1, 1), (234, 6, -1, 1), (6, 234, 1, -1), (234, 234, -1, -1)):
        s.path(f"M{cx + sx * 2},{cy + sy * 52} L{cx + sx * 2},{cy + sy * 30} Q{cx + sx * 2},{cy + sy * 2} {cx + sx * 30},{cy + sy * 2} L{cx + sx * 52},{cy + sy * 2}",
               stroke=OUT, sw=12, op=0.5)
        s.path(f"M{cx + sx * 2},{cy + sy * 52} L{cx + sx * 2},{cy + sy * 30} Q{cx + sx * 2},{cy + sy * 2} {cx + sx * 30},{cy + sy * 2} L{cx + sx * 52},{cy + sy * 2}",
               stroke=P["gold_l"], sw=7)
    return s


def party_line():
    s = Svg(48, 512)
    s.rect(8, 0, 32, 512, fill=s.lin("pl", [(0, "#ffffff", 0), (0.5, "#ffe27a", 0.55), (1, "#ffffff", 0)], 0, 0, 1, 0), stroke=None)
    s.rect(19, 20, 10, 472, rx=5, fill="#fff6c4", stroke=OUT, sw=3)
    for y, sy in ((4, 1), (508, -1)):
        s.path(f"M24,{y} L40,{y + sy * 24} L24,{y + sy * 48} L8,{y + sy * 24} Z", fill=s.shade(P["gold"]), stroke=OUT, sw=3.5)
    return s


def line_flag():
    s = Svg(64, 96)
    s.rect(6, 4, 8, 90, rx=4, fill=s.shade(P["brown"]), stroke=OUT, sw=3.5)
    s.path("M14,10 Q36,4 58,14 Q46,26 58,40 Q36,32 14,40 Z", fill=s.shade(P["red"]), stroke=OUT, sw=3.5)
    s.circle(10, 6, 6, fill=s.ball(P["gold"]), stroke=OUT, sw=3)
    return s


def build():
    save("field/background", background())
    save("field/move_area", move_area(), (60, 60, 60, 60))
    save("field/party_line", party_line(), (0, 64, 0, 64))
    save("field/line_flag", line_flag())
