#!/usr/bin/env bash
# The balance report: plays GAMES autoplay games headless in parallel (one seed
# each, seeds 1..GAMES), plus a few games of the idle player, and writes
# OUT/index.html with plots made from their --summary lines and --trace files.
#   tools/balance/report.sh [GAMES] [OUT]
# GAMES defaults to 50, OUT to build/balance. Environment:
#   BRINDLE_GAME    the game program (default: build/app/brindle-game)
#   BALANCE_JOBS    games at once (default: the number of cores, at most 4)
#   BALANCE_IDLE    idle games for the do-nothing figure (default: 5; 0: none)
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
idle="${BALANCE_IDLE:-5}"
limit="${BALANCE_LIMIT:-3600}"
extra="${BALANCE_ARGS:-}"
python=/usr/bin/python3  # the distribution's python, with the distribution's matplotlib

number() { [[ "$2" =~ ^[0-9]+$ ]] || { echo "report: $1 '$2' is not a whole number" >&2; exit 2; }; }
number GAMES "$games"
number BALANCE_JOBS "$jobs"
number BALANCE_IDLE "$idle"
number BALANCE_LIMIT "$limit"
((games >= 1)) || { echo "report: GAMES must be at least 1" >&2; exit 2; }
((jobs >= 1)) || jobs=1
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
# One game: its summary line, its trace and its log, named by kind and seed.
play() {
  local kind="$1" seed="$2" mode
  mode=$([[ "$kind" == idle ]] && echo "--autoplay=idle" || echo "--autoplay")
  local base="$out/runs/${kind}_$seed" more
  read -ra more <<<"$extra"
  if ! "$game" --headless "$mode" --seed "$seed" --games 1 --summary --until-seconds "$limit" \
       --trace "$base.jsonl" "${more[@]}" >"$base.summary" 2>"$base.log"; then
    echo "report: $kind game with seed $seed failed (see $base.log)" >&2
    return 1
  fi
}
export -f play
export game out limit extra

echo "report: $games autoplay games and $idle idle games, $jobs at a time, into $out${extra:+ (with $extra)}"
start=$(date +%s.%N)
{
  for ((s = 1; s <= games; s++)); do echo "bot $s"; done
  for ((s = 1; s <= idle; s++)); do echo "idle $s"; done
} | xargs -P "$jobs" -n 2 bash -c 'play "$0" "$1"' || echo "report: some games failed; the report covers the others" >&2
end=$(date +%s.%N)
wall=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", b - a }')
echo "report: games played in $wall s"

"$python" "$root/tools/balance/plot.py" "$out" --wall "$wall" --jobs "$jobs"
echo "report: $out/index.html"
