#!/usr/bin/env python3
"""Writes the game's desktop icon (packaging/icons/brindle.svg): the Warrior and the Healer
from the game's own sprites on a rounded field tile. The build draws its PNG sizes from it.

    python3 tools/art/icon.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import Svg, P, OUT, embed, light, dark  # noqa: E402
import heroes  # noqa: E402

OUTFILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging", "icons", "brindle.svg")


def icon():
    s = Svg(256, 256)
    sky = s.lin("sky", [(0, light(P["blue"], 0.45)), (1, P["blue"])])
    s.rect(8, 8, 240, 240, rx=48, fill=sky, stroke=OUT, sw=8)
    s.path("M12,176 Q128,150 244,176 L244,200 Q244,244 200,244 L56,244 Q12,244 12,200 Z",
           fill=s.shade(P["green"], 0.3, 0.3), stroke=None)
    embed(s, heroes.healer(heroes.HEALER["healer_idle"]), 112, 70, 0.72)
    embed(s, heroes.warrior(heroes.WARRIOR["warrior_idle"]), -30, 58, 0.9)
    s.rect(8, 8, 240, 240, rx=48, fill="none", stroke=dark(OUT, 0.1), sw=8)
    return s


def main():
    os.makedirs(os.path.dirname(OUTFILE), exist_ok=True)
    with open(OUTFILE, "w") as f:
        f.write(icon().text())
    print(os.path.normpath(OUTFILE))


if __name__ == "__main__":
    main()
