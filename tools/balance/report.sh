#!/usr/bin/env bash
# The balance report: plays the ladder of players headless in parallel, every
# rung on the same seeds, and writes OUT/index.html with plots made from their
# --summary lines and --trace files.
#   tools/balance/report.sh [GAMES] [OUT]
# GAMES (default 50) games per rung, seeds BALANCE_SEED .. BALANCE_SEED+GAMES-1;
# OUT defaults to build/balance. The rungs:
#   idle     --autoplay=idle (starts the game, then does nothing)
#   novice   --autoplay=novice
#   casual   --autoplay=casual
#   expert   --autoplay (the best the bot can be)
#   nofever  --autoplay --autoplay-no-fever (the expert who never presses fever)
#   blind    tools/balance/blind.py: a player who never looks (fixed sweeps of the
#            Warrior, the store and fever tapped on a clock), over --autoplay=idle
# Environment:
#   BRINDLE_GAME    the game program (default: build/app/brindle-game)
#   BALANCE_RUNGS   the rungs to play (default: "idle novice casual expert nofever blind")
#   BALANCE_SEED    the first seed (default: 10001, outside every seed range the README quotes)
#   BALANCE_JOBS    games at once (default: the number of cores, at most 4)
#   BALANCE_IDLE    idle games (default: GAMES; 0: none)
#   BALANCE_SWEEP   seconds of the blind player's sweep (default: 1.5)
#   BALANCE_LIMIT   game seconds after which a game is stopped as unfinished (default: 3600)
#   BALANCE_ARGS    more runner options for every game, split at spaces
#                   (e.g. "--autoplay-buys attack,hp,heal")
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
games="${1:-50}"
out="${2:-$root/build/balance}"
game="${BRINDLE_GAME:-$root/build/app/brindle-game}"
cores="$(nproc 2>/dev/null || echo 2)"
jobs="${BALANCE_JOBS:-$((cores < 4 ? cores : 4))}"
rungs="${BALANCE_RUNGS:-idle novice casual expert nofever blind}"
seed0="${BALANCE_SEED:-10001}"
idle="${BALANCE_IDLE:-$games}"
sweep="${BALANCE_SWEEP:-1.5}"
limit="${BALANCE_LIMIT:-3600}"
extra="${BALANCE_ARGS:-}"
python=/usr/bin/python3  # the distribution's python, with the distribution's matplotlib

number() { [[ "$2" =~ ^[0-9]+$ ]] || { echo "report: $1 '$2' is not a whole number" >&2; exit 2; }; }
number GAMES "$games"
number BALANCE_JOBS "$jobs"
number BALANCE_SEED "$seed0"
number BALANCE_IDLE "$idle"
number BALANCE_LIMIT "$limit"
[[ "$sweep" =~ ^[0-9]+(\.[0-9]+)?$ ]] && [[ "$sweep" != 0 ]] ||
  { echo "report: BALANCE_SWEEP '$sweep' is not a number of seconds above 0" >&2; exit 2; }
((games >= 1)) || { echo "report: GAMES must be at least 1" >&2; exit 2; }
((jobs >= 1)) || jobs=1
read -ra rung_list <<<"$rungs"
((${#rung_list[@]} >= 1)) || { echo "report: BALANCE_RUNGS is empty" >&2; exit 2; }
for r in "${rung_list[@]}"; do
  case "$r" in
    idle | novice | casual | expert | nofever | blind) ;;
    *) echo "report: '$r' in BALANCE_RUNGS is not a rung (idle novice casual expert nofever blind)" >&2; exit 2 ;;
  esac
done
[[ -x "$game" ]] || { echo "report: no game program at $game (build first, or set BRINDLE_GAME)" >&2; exit 2; }
# Options the game refuses would fail every game: the game reads them once here and says what is wrong.
read -ra extra_words <<<"$extra"
"$game" --version "${extra_words[@]}" >/dev/null || { echo "report: BALANCE_ARGS '$extra' refused by $game" >&2; exit 2; }

if ! "$python" -c 'import matplotlib' 2>/dev/null; then
  echo "report: installing python3-matplotlib"
  if [[ $(id -u) -eq 0 ]]; then
    apt-get install -y python3-matplotlib >/dev/null || { apt-get update >/dev/null && apt-get install -y python3-matplotlib >/dev/null; }
  elif command -v sudo >/dev/null 2>&1; then
    sudo apt-get install -y python3-matplotlib >/dev/null
  else
    echo "report: python3-matplotlib is missing; have root run: apt-get install python3-matplotlib" >&2
    exit 1
  fi
fi

rm -rf "$out/runs"
mkdir -p "$out/runs"
blind="$out/runs/blind_input.json"
"$python" "$root/tools/balance/blind.py" --sweep "$sweep" >"$blind"
# One game: its summary line, its trace and its log, named by rung and seed.
play() {
  local rung="$1" seed="$2" mode=()
  case "$rung" in
    idle) mode=(--autoplay=idle) ;;
    novice | casual) mode=("--autoplay=$rung") ;;
    expert) mode=(--autoplay) ;;
    nofever) mode=(--autoplay --autoplay-no-fever) ;;
    blind) mode=(--autoplay=idle --input "$blind") ;;
  esac
  local base="$out/runs/${rung}_$seed" more
  read -ra more <<<"$extra"
  if ! "$game" --headless "${mode[@]}" --seed "$seed" --games 1 --summary --until-seconds "$limit" \
       --trace "$base.jsonl" "${more[@]}" >"$base.summary" 2>"$base.log"; then
    echo "report: $rung game with seed $seed failed (see $base.log)" >&2
    return 1
  fi
}
export -f play
export game out limit extra blind

echo "report: rungs ${rung_list[*]}, seeds $seed0-$((seed0 + games - 1)), $jobs at a time, into $out${extra:+ (with $extra)}"
start=$(date +%s.%N)
{
  for r in "${rung_list[@]}"; do
    n=$games
    [[ "$r" == idle ]] && n=$idle
    for ((s = seed0; s < seed0 + n; s++)); do echo "$r $s"; done
  done
} | xargs -P "$jobs" -n 2 bash -c 'play "$0" "$1"' || echo "report: some games failed; the report covers the others" >&2
end=$(date +%s.%N)
wall=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", b - a }')
echo "report: games played in $wall s"

"$python" "$root/tools/balance/plot.py" "$out" --wall "$wall" --jobs "$jobs" --seeds "$seed0-$((seed0 + games - 1))"
echo "report: $out/index.html"
