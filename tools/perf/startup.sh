#!/usr/bin/env bash
# Start-up of brindle-game beside a bare SDL program, headless and in a window
# (under xvfb-run when there is no display), with the sprite and sound cache
# empty (the first run) and full (every later run). Prints the median over RUNS
# runs (default 5) of each: wall-clock seconds and processor seconds (user +
# system) of a whole process that shows one frame and quits.
#   tools/perf/startup.sh [RUNS] [BUILD]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
runs="${1:-5}"
build="${2:-$root/build}"
game="$build/app/brindle-game"
bare="$build/tools/bare_window"
for f in "$game" "$bare"; do
  [[ -x "$f" ]] || { echo "startup: $f is missing; build first (cmake --build $build)" >&2; exit 1; }
done
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${STARTUP_IN_XVFB:-}" ]]; then
  command -v xvfb-run >/dev/null || { echo "startup: no display and no xvfb-run (apt-get install xvfb)" >&2; exit 1; }
  STARTUP_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# One timed process: "wall cpu" in seconds.
timed() {
  /usr/bin/time -f "%e %U %S" -o "$work/time" "$@" >/dev/null 2>&1 || { echo "startup: $* failed" >&2; exit 1; }
  awk '{printf "%.3f %.3f\n", $1, $2 + $3}' "$work/time"
}
# The median of RUNS runs of a command: "wall cpu". With COLD=1 every run starts with an empty cache.
median() {
  local i
  : >"$work/runs"
  for ((i = 0; i < runs; i++)); do
    [[ "${COLD:-0}" == 1 ]] && rm -rf "$work/cache"
    BRINDLE_CACHE_DIR="$work/cache" timed "$@" >>"$work/runs"
  done
  local mid=$(((runs + 1) / 2))
  echo "$(cut -d' ' -f1 "$work/runs" | sort -n | sed -n "${mid}p") $(cut -d' ' -f2 "$work/runs" | sort -n | sed -n "${mid}p")"
}
row() {
  local name="$1" wall cpu
  shift
  read -r wall cpu < <(median "$@")
  printf "| %s | %s | %s |\n" "$name" "$wall" "$cpu"
}

echo "| process (median of $runs) | wall s | cpu s |"
echo "|---|---:|---:|"
row "bare SDL, software renderer (headless)" "$bare" --headless
COLD=1 row "brindle-game headless, first run (empty cache)" "$game" --headless --until-seconds 0
rm -rf "$work/cache"
BRINDLE_CACHE_DIR="$work/cache" "$game" --headless --until-seconds 0 >/dev/null 2>&1 || true
row "brindle-game headless, cache filled" "$game" --headless --until-seconds 0
row "bare SDL window" "$bare"
COLD=1 row "brindle-game window to its first frame, first run" "$game" --until-seconds 0 --data-dir "$work/data"
row "brindle-game window to its first frame, cache filled" "$game" --until-seconds 0 --data-dir "$work/data"
