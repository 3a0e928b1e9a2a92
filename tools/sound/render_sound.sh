#!/usr/bin/env bash
# Builds tools/sound/render_sound against a build tree's platform libraries and
# runs it: renders sound definitions to WAV files and prints their levels.
#   tools/sound/render_sound.sh [--build DIR] [--play] [--out DIR] sounds/coin ...
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$root/build"
if [[ "${1:-}" == "--build" ]]; then build="$2"; shift 2; fi
cmake --build "$build" --target brindle_platform_audio >/dev/null
bin="$build/tools/render_sound"
src="$root/tools/sound/render_sound.cpp"
if [[ ! -x "$bin" || "$src" -nt "$bin" ]]; then
  mkdir -p "$build/tools"
  g++ -std=c++20 -O2 -I"$root" $(sdl2-config --cflags) -DBRINDLE_SOURCE_DIR="\"$root\"" "$src" -o "$bin" \
    -L"$build/platform" -Wl,-rpath,"$build/platform" \
    -lbrindle_platform_audio -lbrindle_platform_loop -lbrindle_platform_core -lbrindle_platform_runtime \
    $(sdl2-config --libs) -lSDL2_mixer
fi
exec "$bin" "$@"
