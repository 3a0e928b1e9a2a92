"""The house ads' promo pictures (assets/ads/pictures/): scenes of the game drawn from its own sprites.

    python3 tools/art/ads.py            writes the three pictures
    python3 tools/art/ads.py DIR        writes them to DIR instead (for a look before they replace the real ones)

Each picture is 1280 x 620, shown above the ad's line of text; the line carries the words, the picture has none.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import Svg, P, OUT, LW, light, dark, star, sparkle, embed  # noqa: E402
import bosses  # noqa: E402
import enemies  # noqa: E402
import field  # noqa: E402
import fx  # noqa: E402
import hazards  # noqa: E402
import heroes  # noqa: E402
import hud  # noqa: E402
import title  # noqa: E402

W, H = 1280, 620
PICTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "ads", "pictures")


CARD = "#1c2133"   # the ad card's frame around the picture: the picture's corners fade into it, rounded


def frame(s, trim):
    """The card's edge: rounded corners, the outline, a trim line inside it and gold studs in the corners."""
    r = 34
    edge = f"M6,{6 + r} Q6,6 {6 + r},6 L{W - 6 - r},6 Q{W - 6},6 {W - 6},{6 + r} L{W - 6},{H - 6 - r} Q{W - 6},{H - 6} {W - 6 - r},{H - 6} L{6 + r},{H - 6} Q6,{H - 6} 6,{H - 6 - r} Z"
    s.path(f"M0,0 L{W},0 L{W},{H} L0,{H} Z " + edge, fill=CARD, stroke=None, extra='fill-rule="evenodd"')
    s.path(edge, fill="none", stroke=OUT, sw=10)
    s.rect(20, 20, W - 40, H - 40, rx=24, fill="none", stroke=trim, sw=4, op=0.8)
    for x, y in ((40, 40), (W - 40, 40), (40, H - 40), (W - 40, H - 40)):
        s.path(f"M{x},{y - 14} L{x + 14},{y} L{x},{y + 14} L{x - 14},{y} Z", fill=s.shade(P["gold"]), stroke=OUT, sw=3.5)


def logo(s, x, y, k):
    embed(s, title.logo(), x, y, k)


def play_badge(s, x, y, k=1.0):
    """A round green play button: the promise of a game one tap away."""
    s.open(f"translate({x} {y}) scale({k})")
    s.circle(0, 8, 62, fill=dark(P["green_d"], 0.3), stroke=None)
    s.circle(0, 0, 62, fill=s.shade(P["green"], 0.45, 0.2), stroke=OUT, sw=7)
    s.ellipse(-8, -34, 36, 12, fill="#ffffff", stroke=None, op=0.4)
    s.path("M-16,-28 L30,0 L-16,28 Z", fill="#ffffff", stroke=OUT, sw=6)
    s.close()


def heroes_card():
    """Two heroes hold the line: the Warrior slashes into the wave, the Healer heals behind him."""
    s = Svg(W, H)
    # the field, cut to the palisade, the meadow and the road
    embed(s, field.background(), -40, -60, 0.74)
    s.rect(0, 0, W, H, fill=s.lin("hz", [(0, "#ffffff", 0.18), (0.5, "#ffffff", 0), (1, "#1a1024", 0.22)]), stroke=None)
    # the wave coming in from the right
    rnd = random.Random(3)
    wave = [(enemies.range_, 1090, 190, 0.9), (enemies.normal, 940, 210, 0.95), (enemies.speed, 1010, 340, 1.05),
            (enemies.normal, 1130, 380, 1.05), (enemies.gold, 860, 390, 1.05)]
    for draw, x, y, k in wave:
        s.shadow(x + 80 * k, y + 150 * k, 60 * k, 14 * k, op=0.22)
        embed(s, draw("walk", rnd.randint(0, 1)), x, y, k)
    # the one that gets hit
    embed(s, enemies.normal("damaged"), 700, 280, 1.2)
    embed(s, fx.hit_spark(), 730, 290, 1.3)
    embed(s, fx.slash(), 600, 190, 1.4)
    # coins flying off the kill up to the counter
    for x, y, k in ((700, 200, 1.1), (660, 130, 1.0), (700, 62, 0.9), (610, 80, 0.8)):
        embed(s, fx.coin(), x, y, k)
    # the party: the Healer casting behind, the Warrior in mid-swing
    s.shadow(330, 528, 80, 16)
    embed(s, heroes.healer(heroes.HEALER["healer_heal"]), 190, 250, 1.3)
    s.shadow(520, 548, 120, 20)
    embed(s, heroes.warrior(heroes.WARRIOR["warrior_attack_1"]), 280, 220, 1.5)
    for x, y in ((210, 300), (420, 260), (160, 420)):
        embed(s, fx.heal_plus(), x, y, 0.8)
    embed(s, fx.mana_orb(), 560, 470, 1.2)
    embed(s, fx.mana_orb(), 640, 520, 0.9)
    # the finger that drags them
    s.path("M130,540 Q240,590 360,536", stroke="#ffffff", sw=8, op=0.85, extra='stroke-dasharray="18 14"')
    embed(s, hazards.touch_guide(), 320, 450, 1.15)
    logo(s, 800, 20, 0.46)
    frame(s, P["gold_l"])
    return s


def fever_card():
    """Fever: the sky bursts into light, the heroes glow, gold rains down."""
    s = Svg(W, H)
    s.rect(0, 0, W, H, fill=s.lin("fv", [(0, "#ffb347"), (0.55, "#ff7a2a"), (1, "#d8344a")]), stroke=None)
    embed(s, hazards.sunburst(), 640 - 760, 260 - 760, 1.48)
    embed(s, hazards.vignette(), 0, 0, W / 1920, extra=f"scale(1 {H * 1920 / 1080 / W:.4f})")
    # beams of light sweeping up
    for x, a in ((120, -18), (1000, 14), (1180, 22)):
        embed(s, hazards.light_beam(), x, -40, 0.55, extra=f"rotate({a} 100 0)")
    # the ground, hot under the party
    s.path(f"M0,470 Q320,430 640,452 Q960,430 {W},466 L{W},{H} L0,{H} Z", fill=s.lin("fg", [(0, "#c9682a"), (1, "#7a2a2a")]), stroke=None)
    s.path(f"M0,470 Q320,430 640,452 Q960,430 {W},466", stroke=OUT, sw=5, op=0.5)
    # gold raining from above
    rnd = random.Random(11)
    for i in range(22):
        x, y = rnd.uniform(40, W - 80), rnd.uniform(30, 440)
        if 180 < x < 960 and y > 160:
            continue
        k = rnd.uniform(0.7, 1.3)
        embed(s, fx.coin(), round(x), round(y), round(k, 2), extra=f"rotate({rnd.randint(-30, 30)} 24 24)")
    # the heroes in their auras: each aura centred on its hero's body
    wk, hk = 1.45, 1.4
    wx, wy = 200, 205
    hx, hy = 640, 200
    embed(s, heroes.fever_aura(0), wx + 165 * wk - 130 * 1.55, wy + 120 * wk - 130 * 1.55, 1.55)
    embed(s, heroes.fever_aura(1), hx + 100 * hk - 130 * 1.4, hy + 120 * hk - 130 * 1.4, 1.4)
    s.shadow(wx + 160 * wk, wy + 212 * wk, 120, 20, op=0.3)
    embed(s, heroes.warrior(heroes.WARRIOR["warrior_attack_2"]), wx, wy, wk)
    s.shadow(hx + 100 * hk, hy + 212 * hk, 80, 16, op=0.3)
    embed(s, heroes.healer(heroes.HEALER["healer_heal"]), hx, hy, hk)
    # the gold enemies fever lets in, and the lit fever button
    embed(s, enemies.gold("walk", 0), 930, 300, 1.35)
    embed(s, enemies.gold("damaged"), 1080, 330, 1.2)
    embed(s, fx.hit_spark(), 1110, 330, 1.0)
    embed(s, hazards.fever_button("glow"), 1030, 30, 1.0)
    embed(s, hazards.fever_button("ready"), 1050, 50, 0.8)
    for x, y, r in ((90, 80, 26), (1210, 260, 20), (520, 60, 18), (860, 120, 22), (200, 330, 16)):
        s.path(sparkle(x, y, r), fill="#ffffff", stroke=OUT, sw=3)
    logo(s, 40, 24, 0.46)
    frame(s, "#fff0a0")
    return s


def boss_card():
    """A boss looms over the party at dusk; the other four wait their turn along the top."""
    s = Svg(W, H)
    s.rect(0, 0, W, H, fill=s.lin("bs", [(0, "#2a1d4a"), (0.45, "#6a2c5a"), (0.75, "#c8544a"), (1, "#f08a4a")]), stroke=None)
    s.circle(980, 330, 260, fill=s.rad("bg", [(0, "#ffb070", 0.7), (0.5, "#ff6a4a", 0.3), (1, "#ff6a4a", 0)]), stroke=None)
    # far hills against the red sky
    s.path(f"M0,380 Q200,320 420,360 Q660,300 900,350 Q1100,310 {W},340 L{W},{H} L0,{H} Z", fill="#3a2448", stroke=None)
    s.path(f"M0,440 Q260,400 560,430 Q860,396 {W},420 L{W},{H} L0,{H} Z", fill=s.lin("bg2", [(0, "#7a4a4a"), (0.4, "#5a3640"), (1, "#2a1d2a")]), stroke=None)
    s.path(f"M0,440 Q260,400 560,430 Q860,396 {W},420", stroke="#ffb070", sw=5, op=0.5)
    rnd = random.Random(5)
    for _ in range(26):
        x, y = rnd.uniform(20, W - 20), rnd.uniform(470, H - 30)
        s.ellipse(round(x), round(y), round(rnd.uniform(6, 14)), round(rnd.uniform(3, 6)), fill="#2a1d2a", stroke=None, op=0.35)
    # the boss, huge, with its health bar
    s.shadow(960, 560, 230, 34, op=0.4)
    embed(s, bosses.front("attack0"), 700, 60, 1.5)
    embed(s, hud.bar_back(240, 32, 16), 790, 50, 1.5)
    embed(s, hud.bar_fill(240, 32, P["red"]), 800, 56, 1.1, extra="scale(1 0.8)")
    # its fire coming at the party
    for x, y, k in ((640, 300, 1.4), (540, 360, 1.1)):
        embed(s, bosses.shot_fire(), x, y, k, extra="rotate(180 40 28)")
    # the party standing up to it
    s.shadow(200, 574, 84, 16, op=0.4)
    embed(s, heroes.healer(heroes.HEALER["healer_idle"]), 64, 272, 1.4)
    s.shadow(430, 580, 120, 20, op=0.4)
    embed(s, heroes.warrior(heroes.WARRIOR["warrior_attack_0"]), 200, 222, 1.65)
    # the five bosses in a row, as the result screen shows them
    for i, draw in enumerate(bosses.BOSSES.values()):
        cx = 100 + i * 104
        s.circle(cx, 180, 48, fill=dark("#3b2f52", 0.3), stroke=None)
        s.circle(cx, 176, 48, fill=s.lin("ib", [(0, "#fff4dc"), (1, "#e6cfa0")]), stroke=OUT, sw=5)
        k = 0.26
        embed(s, draw("walk", 0), cx - 170 * k, 176 - 176 * k, k)
    logo(s, 66, 22, 0.3)
    frame(s, "#ffb070")
    return s


CARDS = {"heroes": heroes_card, "fever": fever_card, "boss": boss_card}


def build(out=PICTURES):
    os.makedirs(out, exist_ok=True)
    for name, draw in CARDS.items():
        with open(os.path.join(out, name + ".svg"), "w") as f:
            f.write(draw().text())


if __name__ == "__main__":
    build(sys.argv[1] if len(sys.argv) > 1 else PICTURES)
