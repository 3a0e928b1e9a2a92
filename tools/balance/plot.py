#!/usr/bin/python3
"""Plots of the balance report from the runs in OUT/runs (see report.sh).

Each game left OUT/runs/<rung>_<seed>.summary (one --summary line) and
OUT/runs/<rung>_<seed>.jsonl (its --trace). Writes OUT/index.html and its PNGs:
the ladder of players first, then the expert's games in detail.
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
import matplotlib.patches  # noqa: E402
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
    ax.set_title(f"Outcome of {len(bots)} expert games: win rate {win:.0f} %  (target 80-95 %)")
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
        ax.set_title(f"{title} over game time (expert; games still running)")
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



# The ladder: each rung's name in the report, its target win rate (low, high, in %) and colour.
RUNGS = [
    ("idle", "idle (does nothing)", (0, 0), "#8a8f98"),
    ("novice", "novice", (10, 30), "#e0a030"),
    ("casual", "casual", (40, 65), "#4a78c2"),
    ("expert", "expert", (80, 95), "#2e9d57"),
    ("nofever", "expert, never fever", (33.3, 100), "#7a5cc0"),
    ("blind", "blind (never looks)", (0, None), "#c8463c"),  # at most casual's rate
]
SOURCES = [
    ("enemy", "contact"),
    ("shot", "shot"),
    ("cross", "crossing"),
    ("boss", "boss"),
    ("bossAtLine", "boss at the line"),
    ("stone", "stone"),
]
PRICE_TYPES = ["AttackUp", "HpMaxUp", "HealUp", "GoldRewardUp", "AllKill"]


def wilson(k, n, z=1.96):
    """The 95 % interval of a rate of k in n (Wilson's), in %."""
    if n == 0:
        return 0.0, 0.0
    p = k / n
    d = 1 + z * z / n
    c = (p + z * z / (2 * n)) / d
    h = z * ((p * (1 - p) / n + z * z / (4 * n * n)) ** 0.5) / d
    return 100 * max(0.0, c - h), 100 * min(1.0, c + h)


def hp_shares(g):
    """(t, hit points / maximum) after every hit and heal that gives both."""
    out = []
    for e in g.events:
        f = e.get("fields", {})
        if e.get("type") in ("hit", "heal") and f.get("maxHp"):
            out.append((e["gameTime"] - g.start, float(f["hp"]) / float(f["maxHp"])))
    return out


def fever_share(g):
    """The share of the game's time spent in fever."""
    on, since = 0.0, None
    for e in g.events:
        t = e["gameTime"] - g.start
        if e.get("type") == "feverStart":
            since = t
        elif e.get("type") == "feverEnd" and since is not None:
            on += t - since
            since = None
    if since is not None:
        on += max(0.0, g.seconds - since)
    return on / g.seconds if g.seconds > 0 else 0.0


def tension(g):
    """True when the party fell below half its hit points and later stood above it again."""
    low = False
    for _, share in hp_shares(g):
        if share < 0.5:
            low = True
        elif low and share >= 0.5:
            return True
    return False


def loss_cause(g):
    """Why a lost game was lost: the source of the last hit that took hit points."""
    for e in reversed(g.events):
        f = e.get("fields", {})
        if e.get("type") == "hit" and float(f.get("damage", 0)) > 0:
            return f.get("source", "unknown")
    return "unknown"


def rung_label(key):
    return next((label for k, label, _, _ in RUNGS if k == key), key)


def plot_ladder(by_rung, out):
    fig, ax = plt.subplots(figsize=(10, 4.8))
    keys = [k for k, *_ in RUNGS if by_rung.get(k)]
    casual = by_rung.get("casual", [])
    casual_rate = 100 * sum(g.result == "victory" for g in casual) / len(casual) if casual else None
    for i, key in enumerate(keys):
        games = by_rung[key]
        won = sum(g.result == "victory" for g in games)
        rate = 100 * won / len(games)
        lo, hi = wilson(won, len(games))
        _, label, (t_lo, t_hi), color = next(r for r in RUNGS if r[0] == key)
        if key == "blind" and casual_rate is not None:
            t_hi = casual_rate
        if t_hi is not None:
            ax.add_patch(matplotlib.patches.Rectangle((i - 0.42, t_lo), 0.84, max(t_hi - t_lo, 0.8),
                                                      color=color, alpha=0.15, linewidth=0))
        ax.bar(i, rate, width=0.55, color=color)
        ax.errorbar(i, rate, yerr=[[rate - lo], [hi - rate]], color="#222222", capsize=6, linewidth=1.2)
        ax.annotate(f"{rate:.0f} %\n({won} of {len(games)})", (i, hi + 1.5), ha="center", va="bottom", fontsize=9)
    ax.set_xticks(range(len(keys)))
    ax.set_xticklabels([rung_label(k) for k in keys], rotation=10)
    ax.set_ylim(0, 118)
    ax.set_ylabel("games won (%)")
    ax.set_title("Win rate by player, with 95 % intervals; shaded: the target band")
    ax.grid(axis="y", alpha=0.3)
    return save(fig, out, "ladder.png")


def plot_hp_share(by_rung, out):
    keys = [k for k in ("novice", "casual", "expert", "blind") if by_rung.get(k)]
    fig, axes = plt.subplots(1, 2, figsize=(12, 4.6), sharey=True)
    for ax, result, title in ((axes[0], "victory", "won games"), (axes[1], "defeat", "lost games")):
        for key in keys:
            games = [g for g in by_rung[key] if g.result == result]
            if not games:
                continue
            color = next(r[3] for r in RUNGS if r[0] == key)
            shares = [hp_shares(g) for g in games]
            longest = max(g.seconds for g in games)
            xs, med, q1, q3 = [], [], [], []
            for t in [i * STEP for i in range(int(longest // STEP) + 1)]:
                values = [value_at(sh, t, 1.0) for g, sh in zip(games, shares) if t <= g.seconds]
                if len(values) >= max(3, len(games) // 5):
                    a, m, c = quartiles(values)
                    xs.append(minutes(t))
                    q1.append(100 * a)
                    med.append(100 * m)
                    q3.append(100 * c)
            ax.fill_between(xs, q1, q3, color=color, alpha=0.15)
            ax.plot(xs, med, color=color, label=f"{rung_label(key)} ({len(games)})")
        ax.axhline(50, color="#444444", linestyle=":", linewidth=1)
        ax.set_title(f"Party hit points, % of the maximum: {title}")
        ax.set_xlabel("game time (minutes)")
        ax.grid(alpha=0.3)
        ax.legend(loc="lower left", fontsize=8)
    axes[0].set_ylabel("hit points (% of max): median, quartiles shaded")
    axes[0].set_ylim(0, 105)
    return save(fig, out, "hp_share.png")


def plot_losses(by_rung, out):
    keys = [k for k, *_ in RUNGS if by_rung.get(k) and any(g.result == "defeat" for g in by_rung[k])]
    fig, (a, b) = plt.subplots(1, 2, figsize=(13, 4.8))
    if not keys:
        a.set_title("No game was lost")
        b.set_title("No game was lost")
        return save(fig, out, "losses.png")
    bottom = [0.0] * len(keys)
    palette = ["#e0a030", "#4a78c2", "#8a8f98", "#8c55b5", "#c8463c", "#6b4a2a", "#333333"]
    causes = SOURCES + [("unknown", "no hit")]
    for (src, label), color in zip(causes, palette):
        counts = [sum(1 for g in by_rung[k] if g.result == "defeat" and loss_cause(g) == src) for k in keys]
        if any(counts):
            a.bar(range(len(keys)), counts, bottom=bottom, color=color, label=label)
            bottom = [x + c for x, c in zip(bottom, counts)]
    a.set_xticks(range(len(keys)))
    a.set_xticklabels([rung_label(k) for k in keys], rotation=10)
    a.set_ylabel("lost games")
    a.set_title("What lost the game (the last hit that took hit points)")
    a.legend(fontsize=8)
    for key in keys:
        stages = [int(g.summary.get("stage", 0)) for g in by_rung[key] if g.result == "defeat"]
        color = next(r[3] for r in RUNGS if r[0] == key)
        b.hist(stages, bins=[s - 0.5 for s in range(1, 23)], histtype="step", linewidth=2, color=color,
               label=f"{rung_label(key)} ({len(stages)})")
    for level in (5, 9, 13, 17, 21):
        b.axvline(level, color="#bbbbbb", linestyle=":", linewidth=1)
    b.set_xlabel("stage level at the defeat (dotted: the boss stages)")
    b.set_ylabel("lost games")
    b.set_title("Where each player loses")
    b.legend(fontsize=8)
    return save(fig, out, "losses.png")


def plot_gold_vs_prices(games, out):
    fig, ax = plt.subplots(figsize=(10, 4.8))
    earned = []
    for g in games:
        series, total = [], 0.0
        for e in g.events:
            if e.get("type") == "gold":
                total += float(e.get("fields", {}).get("amount", 0))
                series.append((e["gameTime"] - g.start, total))
        earned.append(series)
    longest = max(g.seconds for g in games)
    xs, med, q1, q3 = [], [], [], []
    for t in [i * STEP for i in range(int(longest // STEP) + 1)]:
        values = [value_at(s, t, 0.0) for g, s in zip(games, earned) if t <= g.seconds]
        if len(values) >= max(3, len(games) // 5):
            a, m, c = quartiles(values)
            xs.append(minutes(t))
            q1.append(a)
            med.append(m)
            q3.append(c)
    ax.fill_between(xs, q1, q3, color="#d09a2c", alpha=0.2)
    ax.plot(xs, med, color="#a06a00", linewidth=2, label="gold earned so far (median, quartiles)")
    markers = dict(zip(PRICE_TYPES, ["o", "s", "^", "D", "*"]))
    for u in PRICE_TYPES:
        pts = [(minutes(t), float(f.get("price", 0))) for g in games for t, f in g.purchases if f.get("type") == u]
        if pts:
            ax.scatter([p[0] for p in pts], [p[1] for p in pts], s=8, marker=markers[u], alpha=0.4,
                       label=f"price paid: {UPGRADE_NAMES[u]}")
    ax.set_yscale("log")
    ax.set_xlabel("game time (minutes)")
    ax.set_ylabel("gold (log scale)")
    ax.set_title(f"Gold income against store prices (expert, {len(games)} games)")
    ax.grid(alpha=0.3)
    ax.legend(fontsize=8, loc="lower right")
    return save(fig, out, "gold_prices.png")


def plot_fever_and_bosses(by_rung, out):
    keys = [k for k in ("novice", "casual", "expert", "blind") if by_rung.get(k)]
    fig, (a, b) = plt.subplots(1, 2, figsize=(13, 4.8))
    data = [[100 * fever_share(g) for g in by_rung[k]] for k in keys]
    a.boxplot(data, labels=[rung_label(k) for k in keys], showmeans=True)
    a.axhline(20, color="#c8463c", linestyle=":", label="the expert's ceiling (20 %)")
    a.set_ylabel("share of the game in fever (%)")
    a.set_title("Fever uptime by player (box: quartiles, triangle: mean)")
    a.legend(fontsize=8)
    expert = by_rung.get("expert") or [g for k in keys for g in by_rung[k]]
    fights = {i: [] for i in range(5)}
    for g in expert:
        spawned = {}
        count = 0
        for e in g.events:
            t = e["gameTime"]
            if e.get("type") == "bossSpawn":
                spawned[count] = t
            elif e.get("type") == "kill" and e.get("fields", {}).get("kind") == "Boss" and count in spawned:
                fights[count].append(t - spawned[count])
                count += 1
    shown = [i for i in range(5) if fights[i]]
    if shown:
        b.boxplot([fights[i] for i in shown], labels=[f"boss {i + 1}\n({len(fights[i])} killed)" for i in shown])
    b.set_ylabel("seconds from its spawn to its death")
    b.set_title(f"Boss fight lengths ({rung_label('expert') if by_rung.get('expert') else 'all players'})")
    b.grid(axis="y", alpha=0.3)
    return save(fig, out, "fever_bosses.png")


def fmt_min(seconds):
    return f"{minutes(seconds):.1f} min"


def main():
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("out")
    p.add_argument("--wall", type=float, default=None, help="wall seconds the games took")
    p.add_argument("--jobs", type=int, default=None)
    p.add_argument("--seeds", default=None, help="the seed range played, for the page")
    args = p.parse_args()
    games = load(args.out)
    by_rung = {}
    for g in games:
        by_rung.setdefault(g.kind, []).append(g)
    players = [g for g in games if g.kind != "idle"]
    if not players:
        raise SystemExit(f"plot: no game summaries of a playing rung under {args.out}/runs")
    bots = by_rung.get("expert") or players
    idle = by_rung.get("idle", [])

    images = [plot_ladder(by_rung, args.out), plot_hp_share(by_rung, args.out), plot_losses(by_rung, args.out),
              plot_fever_and_bosses(by_rung, args.out), plot_gold_vs_prices(bots, args.out),
              plot_outcomes(bots, args.out), plot_lengths(bots, args.out), plot_stages_and_bosses(bots, args.out),
              plot_over_time(bots, args.out), plot_purchases(bots, args.out), plot_purchase_times(bots, args.out)]
    rows = []
    if args.seeds:
        rows.append(("seeds", args.seeds))
    for key, label, _, _ in RUNGS:
        group = by_rung.get(key)
        if not group:
            continue
        won = [g for g in group if g.result == "victory"]
        lo, hi = wilson(len(won), len(group))
        text = f"{100 * len(won) / len(group):.0f} % won ({len(won)} of {len(group)}; 95 % interval {lo:.0f}-{hi:.0f} %)"
        lost = [g for g in group if g.result == "defeat"]
        if key == "idle" and lost:
            text += (f"; lost after {fmt_min(min(g.seconds for g in lost))} - {fmt_min(max(g.seconds for g in lost))}"
                     f" (median {fmt_min(statistics.median(g.seconds for g in lost))})")
        if key != "idle":
            text += f"; fever {statistics.mean(100 * fever_share(g) for g in group):.0f} % of game time"
        if won and key != "idle":
            dipped = sum(tension(g) for g in won)
            text += f"; {dipped} of {len(won)} won games fell below half hit points and recovered"
            scores = [g.summary.get("score") for g in won if "score" in g.summary]
            if scores:
                text += f"; won-game score median {statistics.median(scores):,.0f}, lowest {min(scores):,.0f}"
        rows.append((label, text))
    won = [g for g in bots if g.result == "victory"]
    rows += [
        ("median won game (expert)", fmt_min(statistics.median(g.seconds for g in won)) if won else "no game won"),
        ("median stage reached (expert)", f"{statistics.median(int(g.summary.get('stage', 0)) for g in bots):g}"),
    ]
    for u in UPGRADES:
        group = won if won else bots
        bought = sum(1 for g in group if any(f.get("type") == u for _, f in g.purchases))
        mean = statistics.mean(sum(1 for _, f in g.purchases if f.get("type") == u) for g in bots)
        rows.append((f"purchases: {UPGRADE_NAMES[u]}", f"{mean:.1f} per game; bought in {bought} of {len(group)} {'won games' if won else 'games'}"))
    if args.wall is not None:
        rows.append(("wall time", f"{args.wall:.1f} s for {len(games)} games" + (f", {args.jobs} at a time" if args.jobs else "")))
    unfinished = [g for g in games if g.result == "running"]
    if unfinished:
        rows.append(("unfinished (time limit)", ", ".join(f"{g.kind} seed {g.seed}" for g in unfinished)))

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
