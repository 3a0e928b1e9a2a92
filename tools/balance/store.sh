#!/usr/bin/env bash
# What each store upgrade is worth to the autoplay bot: the balance report run
# with the bot buying the whole store, all but one upgrade, and one upgrade
# alone (with and without the survival basics, max hit points and heal), and
# nothing at all, one markdown table line per shopping list.
#   tools/balance/store.sh [GAMES] [OUT]
# GAMES (default 50) games a list, the same seeds for every list (BALANCE_SEED on);
# OUT (default build/balance/store) holds one report folder per list. The
# environment of report.sh applies (BALANCE_SEED, BALANCE_JOBS, BALANCE_LIMIT, BRINDLE_GAME);
# only the expert plays. Each line shows on stderr as its list is done; the
# whole table goes to stdout at the end.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
games="${1:-50}"
out="${2:-$root/build/balance/store}"
if ! [[ "$games" =~ ^[0-9]+$ ]] || ((games < 1)); then
  echo "store: GAMES '$games' is not a whole number >= 1" >&2
  exit 2
fi

upgrades=(attack hp heal gold bomb)
all=$(IFS=,; echo "${upgrades[*]}")
# label:list pairs, in table order.
variants=("all five:$all")
for u in "${upgrades[@]}"; do
  rest=()
  for v in "${upgrades[@]}"; do [[ "$v" == "$u" ]] || rest+=("$v"); done
  variants+=("all but $u:$(IFS=,; echo "${rest[*]}")")
done
for u in "${upgrades[@]}"; do variants+=("only $u:$u"); done
variants+=("hp and heal:hp,heal")
for u in attack gold bomb; do variants+=("$u, hp and heal:$u,hp,heal"); done
variants+=("nothing:none")

mkdir -p "$out"
lines=()
for v in "${variants[@]}"; do
  label="${v%%:*}" list="${v#*:}"
  dir="$out/${list//,/-}"
  BALANCE_RUNGS=expert BALANCE_ARGS="--autoplay-buys $list" "$root/tools/balance/report.sh" "$games" "$dir" >"$out/${list//,/-}.log" 2>&1 ||
    { echo "store: the report for '$list' failed (see $out/${list//,/-}.log)" >&2; exit 1; }
  lines+=("$(/usr/bin/python3 - "$dir" "$label" "$list" <<'EOF'
import glob, json, os, statistics, sys
out, label, buys = sys.argv[1:4]
games = []
for path in glob.glob(os.path.join(out, "runs", "expert_*.summary")):
    with open(path) as f:
        first = f.readline().strip()
    if first:
        games.append(json.loads(first))
won = [g for g in games if g.get("result") == "victory"]
rate = 100 * len(won) / len(games) if games else 0
minutes = f"{statistics.median(g['gameSeconds'] for g in won) / 60:.1f}" if won else "-"
stage = f"{statistics.median(int(g.get('stage', 0)) for g in games):g}" if games else "-"
print(f"| {label} | `{buys}` | {rate:.0f} % ({len(won)} of {len(games)}) | {minutes} | {stage} |")
EOF
)")
  echo "${lines[-1]}"
done >&2

echo "| bot buys | --autoplay-buys | win rate | median won game (min) | median stage |"
echo "|---|---|---|---:|---:|"
printf '%s\n' "${lines[@]}"
