#!/usr/bin/env python3
"""A player who never looks at the screen, as an input script for brindle-game.

It holds the Warrior and sweeps it up and down the front on a fixed rhythm,
taps the store's buttons in turn, the fever button and the resume button of
the options panel (which opens after each boss) on a clock. Run it with
--autoplay=idle, which presses start and pages through the tutorial:

  tools/balance/blind.py --sweep 1.5 > blind.json
  build/app/brindle-game --headless --autoplay=idle --input blind.json --games 1 --summary
"""
import argparse
import json
import sys

# Canvas points of the game's scene (1920 x 1080, y up).
WARRIOR = (620, 553)              # the Warrior's handle where the party stands at the start
FRONT_X = 760                     # the right edge of where the heroes may stand
ROW_LOW, ROW_HIGH = 280, 780      # the lowest and highest rows of the field
STORE = [(536 + 212 * i, 98) for i in range(5)]  # attack, max hp, heal, gold bonus, bomb
FEVER = (1810, 960)
RESUME = (960, 220)               # the options panel's resume (it opens after a boss falls)
STEP = 0.1                        # seconds between two moves of the held finger


def script(sweep, fever, store, start, until):
    actions = []
    t = start
    actions.append({"t": t, "type": "down", "finger": 1, "x": WARRIOR[0], "y": WARRIOR[1]})
    t += STEP
    # Over to the front, then up and down it: a triangle wave of the given period.
    while t < until:
        phase = ((t - start) % sweep) / sweep
        y = ROW_LOW + (ROW_HIGH - ROW_LOW) * (2 * phase if phase < 0.5 else 2 - 2 * phase)
        x = min(FRONT_X, WARRIOR[0] + (t - start) * 400)
        actions.append({"t": round(t, 3), "type": "move", "finger": 1, "x": round(x, 1), "y": round(y, 1)})
        t += STEP
    actions.append({"t": round(until, 3), "type": "up", "finger": 1})
    if store > 0:
        k, t = 0, start + store
        while t < until:
            x, y = STORE[k % len(STORE)]
            actions.append({"t": round(t, 3), "type": "click", "finger": 2, "x": x, "y": y})
            k, t = k + 1, t + store
    # The resume button on the same clock as the store: after a boss the game waits on it.
    t = start + 1
    while t < until:
        actions.append({"t": round(t, 3), "type": "click", "finger": 4, "x": RESUME[0], "y": RESUME[1]})
        t += 2.0
    if fever > 0:
        t = start + fever / 2
        while t < until:
            actions.append({"t": round(t, 3), "type": "click", "finger": 3, "x": FEVER[0], "y": FEVER[1]})
            t += fever
    return {"actions": sorted(actions, key=lambda a: a["t"])}


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--sweep", type=float, default=1.5, help="seconds of one sweep up and down (default 1.5)")
    ap.add_argument("--fever", type=float, default=2.0, help="seconds between fever taps (0: never; default 2)")
    ap.add_argument("--store", type=float, default=2.0,
                    help="seconds between store taps, one button after another (0: never; default 2)")
    ap.add_argument("--start", type=float, default=12.0, help="seconds from the run's start to the first touch")
    ap.add_argument("--until", type=float, default=1000.0, help="seconds from the run's start to the last touch")
    a = ap.parse_args()
    if a.sweep <= 0:
        ap.error("--sweep must be greater than 0")
    if a.until <= a.start:
        ap.error("--until must be after --start")
    json.dump(script(a.sweep, a.fever, a.store, a.start, a.until), sys.stdout, separators=(",", ":"))
    sys.stdout.write("\n")


if __name__ == "__main__":
    main()
