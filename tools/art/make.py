#!/usr/bin/env python3
"""Writes every game sprite under assets/sprites/game/.

    python3 tools/art/make.py            all groups
    python3 tools/art/make.py heroes fx  some groups
    python3 tools/art/make.py --table    all groups, then the rows of the sprite table of tests/game/GameSpritesTest.cpp

The house ads' pictures (assets/ads/pictures/) come from tools/art/ads.py.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common  # noqa: E402

GROUPS = ["heroes", "enemies", "fx", "field", "hud", "title", "ui", "bosses", "hazards", "screens"]


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    for g in args or GROUPS:
        __import__(g).build()
    if "--table" in sys.argv:
        for path, w, h in sorted(common.WRITTEN):
            side = os.path.join(common.ROOT, path + ".sprite.json")
            b = json.load(open(side))["border"] if os.path.exists(side) else None
            border = "{%d, %d, %d, %d}" % tuple(b) if b else "{}"
            print(f'    {{"sprites/game/{path}", {w}, {h}, {border}}},')
    else:
        for path, w, h in common.WRITTEN:
            print(f"{path} {w}x{h}")


if __name__ == "__main__":
    main()
