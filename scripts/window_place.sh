#!/bin/sh
# Opens the game in a window under a decorating window manager (openbox) on a
# virtual X server, three times over one data folder, and checks that the
# window opens where the run before left it (its place is kept in the settings
# store as SDL reads it: inside the frame).
#   scripts/window_place.sh [BUILD_DIR]        (default: build)
# Needs Xvfb, openbox and sqlite3 (Debian: apt-get install xvfb openbox sqlite3).
set -eu
build=${1:-build}
game="$build/app/brindle-game"
for tool in Xvfb openbox sqlite3; do
    command -v "$tool" >/dev/null || { echo "window_place: $tool is missing (apt-get install xvfb openbox sqlite3)" >&2; exit 2; }
done
[ -x "$game" ] || { echo "window_place: no $game (build first)" >&2; exit 2; }
work=$(mktemp -d)
xvfb=
wm=
trap 'kill $wm $xvfb 2>/dev/null; rm -rf "$work"' EXIT INT TERM
display=:$((90 + $$ % 100))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
sleep 1
DISPLAY=$display openbox >"$work/openbox.log" 2>&1 &
wm=$!
sleep 1
place() { sqlite3 "$work/data/settings.db" "SELECT value FROM settings WHERE key = 'brindle.window'"; }
previous=
status=0
for run in 1 2 3 4; do
    # The first run sets the size; the later ones open at the saved size and place.
    size=; [ "$run" = 1 ] && size="--size 1280x720"
    DISPLAY=$display SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/data" $size --until-seconds 2 \
        >"$work/run$run.log" 2>&1 || { echo "window_place: run $run failed:" >&2; cat "$work/run$run.log" >&2; exit 1; }
    now=$(place)
    if [ "$run" = 1 ]; then
        # Away from where the window manager would place a new window.
        sqlite3 "$work/data/settings.db" \
            "UPDATE settings SET value = '{\"fullscreen\":false,\"height\":720,\"width\":1280,\"x\":201,\"y\":170}' WHERE key = 'brindle.window'"
        now=$(place)
    fi
    echo "run $run: $now"
    if [ -n "$previous" ] && [ "$now" != "$previous" ]; then status=1; fi
    previous=$now
done
[ "$status" = 0 ] && echo "window_place: the window opens where it was left" || echo "window_place: the window moved between runs" >&2
exit "$status"
