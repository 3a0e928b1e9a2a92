#!/usr/bin/python3
"""Plots of the balance report from the runs in OUT/runs (see report.sh).

Each game left OUT/runs/<kind>_<seed>.summary (one --summary line) and
OUT/runs/<kind>_<seed>.jsonl (its --trace). Writes OUT/index.html and its PNGs.
"""
import argparse
import glob
import html
import json
import os
import statistics
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import matplotlib.ticker  # noqa: E402

UPGRADES = ["AttackUp", "HpMaxUp", "HealUp", "GoldRewardUp", "AllKill"]
UPGRADE_NAMES = {
    "AttackUp": "attack",
    "HpMaxUp": "max hit points",
    "HealUp": "heal",
    "GoldRewardUp": "gold reward",
    "AllKill": "kill-all bomb",
}
COLORS = {"victory": "#2e9d57", "defeat": "#c8463c", "running": "#8a8f98"}
STEP = 10.0  # seconds between samples of the over-time plots


class Game:
    def __init__(self, kind, seed, summary, trace_file):
        self.kind = kind
        self.seed = seed
        self.summary = summary
        self.result = summary.get("result", "running")
        self.seconds = float(summary.get("gameSeconds", 0))
        self.events = []
        if os.path.exists(trace_file):
            with open(trace_file, encoding="utf-8") as f:
                for n, line in enumerate(f, 1):
                    line = line.strip()
                    if not line:
                        continue
                    try:
                        self.events.append(json.loads(line))
                    except json.JSONDecodeError as e:
                        raise SystemExit(f"plot: {trace_file}:{n}: not a JSON line ({e})")
        self.start = 0.0
        for e in self.events:
            if e.get("type") == "state" and e.get("fields", {}).get("state") == "Play":
                self.start = e["gameTime"]
                break
        self.purchases = [(e["gameTime"] - self.start, e.get("fields", {})) for e in self.events if e.get("type") == "purchase"]

    def series(self):
        """Hit points, gold held and stage level as step functions: lists of (t, value)."""
        hp, gold, stage = [], [], [(0.0, 1)]
        held = 0.0
        for e in self.events:
            t = e["gameTime"] - self.start
            if t < 0:
                continue
            f = e.get("fields", {})
            kind = e.get("type")
            if kind in ("hit", "heal") and "hp" in f:
                hp.append((t, float(f["hp"])))
            elif kind == "gold" and "total" in f:
                held = float(f["total"])
                gold.append((t, held))
            elif kind == "purchase" and "price" in f:
                held = max(0.0, held - float(f["price"]))
                gold.append((t, held))
            elif kind == "levelUp" and "level" in f:
                stage.append((t, int(f["level"])))
        # Hit points are known from the first hit or heal on (the trace does not give the maximum).
        return {"hp": hp, "gold": gold, "stage": stage}


def load(out):
    games = []
    for path in sorted(glob.glob(os.path.join(out, "runs", "*.summary"))):
        name = os.path.basename(path)[: -len(".summary")]
        kind, _, seed = name.partition("_")
        with open(path, encoding="utf-8") as f:
            lines = [ln for ln in f.read().splitlines() if ln.strip()]
        if not lines:
            print(f"plot: {path}: no summary line (the game failed; see its .log)", file=sys.stderr)
            continue
        try:
            summary = json.loads(lines[-1])
        except json.JSONDecodeError as e:
            print(f"plot: {path}: not a summary line ({e})", file=sys.stderr)
            continue
        games.append(Game(kind, int(seed) if seed.isdigit() else seed, summary, path[: -len(".summary")] + ".jsonl"))
    return games


def value_at(series, t, before=None):
    """The step function's value at t (the last sample at or before t)."""
    v = before
    for st, sv in series:
        if st > t:
            break
        v = sv
    return v


def quartiles(values):
    values = sorted(values)
    if len(values) == 1:
        return values[0], values[0], values[0]
    q = statistics.quantiles(values, n=4, method="inclusive")
    return q[0], q[1], q[2]


def minutes(s):
    return s / 60.0


def save(fig, out, name):
    fig.tight_layout()
    fig.savefig(os.path.join(out, name), dpi=100)
    plt.close(fig)
    return name


def plot_outcomes(bots, out):
    counts = {r: sum(1 for g in bots if g.result == r) for r in ("victory", "defeat", "running")}
    fig, ax = plt.subplots(figsize=(6, 4))
    labels = [r for r in counts if counts[r] or r != "running"]
    bars = ax.bar(labels, [counts[r] for r in labels], color=[COLORS[r] for r in labels])
    for b, r in zip(bars, labels):
        ax.annotate(f"{counts[r]} ({100 * counts[r] / len(bots):.0f} %)", (b.get_x() + b.get_width() / 2, b.get_height()),
                    ha="center", va="bottom", fontsize=11)
    win = 100 * counts["victory"] / len(bots)
    ax.set_title(f"Outcome of {len(bots)} autoplay games: win rate {win:.0f} %  (target 60-85 %)")
    ax.set_ylabel("games")
    ax.set_ylim(0, max(counts.values()) * 1.2 + 1)
    return save(fig, out, "outcomes.png")


def plot_lengths(bots, out):
    fig, ax = plt.subplots(figsize=(8, 4.5))
    top = max(minutes(g.seconds) for g in bots)
    bins = [i * max(1.0, top / 20) for i in range(22)]
    for r in ("victory", "defeat", "running"):
        lengths = [minutes(g.seconds) for g in bots if g.result == r]
        if lengths:
            ax.hist(lengths, bins=bins, alpha=0.75, label=f"{r} ({len(lengths)})", color=COLORS[r])
    ax.axvspan(10, 15, color=COLORS["victory"], alpha=0.08, label="won-game target 10-15 min")
    ax.axvline(8, color=COLORS["victory"], linestyle=":", label="no win before 8 min")
    ax.set_title("Game length by outcome")
    ax.set_xlabel("game time played (minutes)")
    ax.set_ylabel("games")
    ax.legend()
    return save(fig, out, "lengths.png")


def plot_stages_and_bosses(bots, out):
    fig, (a, b) = plt.subplots(1, 2, figsize=(11, 4.2))
    stages = [int(g.summary.get("stage", 0)) for g in bots]
    lo, hi = min(stages), max(stages)
    a.hist(stages, bins=[s - 0.5 for s in range(lo, hi + 2)], color="#4a78c2", rwidth=0.85)
    a.xaxis.set_major_locator(matplotlib.ticker.MaxNLocator(integer=True))
    a.set_title("Stage reached")
    a.set_xlabel("stage level at the end")
    a.set_ylabel("games")
    bosses = [int(g.summary.get("bossKills", 0)) for g in bots]
    b.hist(bosses, bins=[k - 0.5 for k in range(0, 7)], color="#8c55b5", rwidth=0.85)
    b.set_xticks(range(0, 6))
    b.set_title("Bosses killed")
    b.set_xlabel("bosses killed in the game (5 wins)")
    b.set_ylabel("games")
    return save(fig, out, "stages_bosses.png")


def plot_over_time(bots, out):
    series = [g.series() for g in bots]
    longest = max(g.seconds for g in bots)
    grid = [i * STEP for i in range(int(longest // STEP) + 1)]
    fig, axes = plt.subplots(3, 1, figsize=(9, 10), sharex=True)
    specs = [("hp", "hit points", "Party hit points", None), ("gold", "gold held", "Gold held (after purchases)", 0.0),
             ("stage", "stage level", "Stage level", 1)]
    for ax, (key, unit, title, first) in zip(axes, specs):
        xs, med, q1, q3, alive = [], [], [], [], []
        for t in grid:
            values = []
            for g, s in zip(bots, series):
                if t > g.seconds:
                    continue  # this game was over
                v = value_at(s[key], t, first)
                if v is not None:
                    values.append(v)
            if len(values) >= 1:
                a, m, c = quartiles(values)
                xs.append(minutes(t))
                q1.append(a)
                med.append(m)
                q3.append(c)
                alive.append(len(values))
        ax.fill_between(xs, q1, q3, color="#4a78c2", alpha=0.25, label="quartiles (25-75 %)")
        ax.plot(xs, med, color="#1d4f9c", label="median")
        ax.set_title(f"{title} over game time (games still running)")
        ax.set_ylabel(unit)
        ax.grid(alpha=0.3)
        twin = ax.twinx()
        twin.plot(xs, alive, color="#999999", linestyle=":", linewidth=1)
        twin.set_ylabel("games still running", color="#777777")
        twin.set_ylim(0, len(bots) * 1.05)
        ax.legend(loc="upper left")
    axes[-1].set_xlabel("game time (minutes)")
    return save(fig, out, "over_time.png")


def plot_purchases(bots, out):
    won = [g for g in bots if g.result == "victory"]
    fig, (a, b) = plt.subplots(1, 2, figsize=(12, 4.5))
    names = [UPGRADE_NAMES[u] for u in UPGRADES]
    per_game = [statistics.mean(sum(1 for _, f in g.purchases if f.get("type") == u) for g in bots) for u in UPGRADES]
    a.bar(names, per_game, color="#d09a2c")
    a.set_ylim(0, max(per_game + [1.0]) * 1.15)
    a.set_title("Purchases per game, by upgrade")
    a.set_ylabel("purchases per game (mean)")
    a.tick_params(axis="x", rotation=20)
    group = won if won else bots
    share = [100 * sum(1 for g in group if any(f.get("type") == u for _, f in g.purchases)) / len(group) for u in UPGRADES]
    b.bar(names, share, color="#2e9d57" if won else "#8a8f98")
    b.axhline(50, color="#444444", linestyle=":", label="half of the games")
    b.set_ylim(0, 105)
    b.set_title(f"Share of {'won' if won else 'all'} games ({len(group)}) that bought each upgrade")
    b.set_ylabel("games (%)")
    b.tick_params(axis="x", rotation=20)
    b.legend()
    return save(fig, out, "purchases.png")


def plot_purchase_times(bots, out):
    fig, ax = plt.subplots(figsize=(9, 4.5))
    longest = minutes(max(g.seconds for g in bots))
    width = max(0.5, longest / 24)
    bins = [i * width for i in range(int(longest / width) + 2)]
    stacks = [[minutes(t) for g in bots for t, f in g.purchases if f.get("type") == u] for u in UPGRADES]
    ax.hist(stacks, bins=bins, stacked=True, label=[UPGRADE_NAMES[u] for u in UPGRADES])
    ax.set_title(f"When upgrades are bought (all {len(bots)} games, stacked)")
    ax.set_xlabel("game time (minutes)")
    ax.set_ylabel(f"purchases per {width * 60:.0f} s")
    ax.legend()
    return save(fig, out, "purchase_times.png")


def fmt_min(seconds):
    return f"{minutes(seconds):.1f} min"


def main():
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("out")
    p.add_argument("--wall", type=float, default=None, help="wall seconds the games took")
    p.add_argument("--jobs", type=int, default=None)
    args = p.parse_args()
    games = load(args.out)
    bots = [g for g in games if g.kind == "bot"]
    idle = [g for g in games if g.kind == "idle"]
    if not bots:
        raise SystemExit(f"plot: no autoplay game summaries under {args.out}/runs")

    images = [
        plot_outcomes(bots, args.out),
        plot_lengths(bots, args.out),
        plot_stages_and_bosses(bots, args.out),
        plot_over_time(bots, args.out),
        plot_purchases(bots, args.out),
        plot_purchase_times(bots, args.out),
    ]
    won = [g for g in bots if g.result == "victory"]
    rows = [
        ("autoplay games", str(len(bots))),
        ("win rate", f"{100 * len(won) / len(bots):.0f} % ({len(won)} won)"),
        ("median won game", fmt_min(statistics.median(g.seconds for g in won)) if won else "no game won"),
        ("shortest won game", fmt_min(min(g.seconds for g in won)) if won else "-"),
        ("median game (all)", fmt_min(statistics.median(g.seconds for g in bots))),
        ("median stage reached", f"{statistics.median(int(g.summary.get('stage', 0)) for g in bots):g}"),
    ]
    for u in UPGRADES:
        group = won if won else bots
        bought = sum(1 for g in group if any(f.get("type") == u for _, f in g.purchases))
        mean = statistics.mean(sum(1 for _, f in g.purchases if f.get("type") == u) for g in bots)
        rows.append((f"purchases: {UPGRADE_NAMES[u]}", f"{mean:.1f} per game; bought in {bought} of {len(group)} {'won games' if won else 'games'}"))
    if idle:
        lost = [g for g in idle if g.result == "defeat"]
        rows.append(("idle player", f"{len(lost)} of {len(idle)} lost; median defeat after "
                     + (fmt_min(statistics.median(g.seconds for g in lost)) if lost else "-")
                     + (f" (range {fmt_min(min(g.seconds for g in lost))} - {fmt_min(max(g.seconds for g in lost))})" if lost else "")))
    if args.wall is not None:
        rows.append(("wall time", f"{args.wall:.1f} s for {len(games)} games" + (f", {args.jobs} at a time" if args.jobs else "")))
    unfinished = [g for g in bots if g.result == "running"]
    if unfinished:
        rows.append(("unfinished (time limit)", ", ".join(f"seed {g.seed}" for g in unfinished)))

    table = "\n".join(f"<tr><th>{html.escape(k)}</th><td>{html.escape(v)}</td></tr>" for k, v in rows)
    figures = "\n".join(f'<p><img src="{html.escape(i)}" alt="{html.escape(i)}"></p>' for i in images)
    with open(os.path.join(args.out, "index.html"), "w", encoding="utf-8") as f:
        f.write(f"""<!doctype html>
<html><head><meta charset="utf-8"><title>Brindle balance report</title>
<style>body {{ font-family: sans-serif; margin: 2em; }} th {{ text-align: left; padding-right: 2em; }}
img {{ max-width: 100%; border: 1px solid #ddd; }}</style></head>
<body><h1>Balance report</h1>
<table>{table}</table>
{figures}
</body></html>
""")
    for k, v in rows:
        print(f"{k}: {v}")


if __name__ == "__main__":
    main()
