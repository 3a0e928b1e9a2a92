#!/usr/bin/env bash
# Builds the render_sound tool in a build tree and runs it: renders sound
# definitions to WAV files and prints their levels (peak and DC in dBFS).
#   tools/sound/render_sound.sh [--build DIR] [--play] [--out DIR] SOUND...   (--help for more)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$root/build"
if [[ "${1:-}" == "--build" ]]; then build="$2"; shift 2; fi
if [[ ! -f "$build/build.ninja" ]]; then "$root/scripts/setup.sh" "$build" >&2; fi
cmake --build "$build" --target render_sound >/dev/null
exec "$build/tools/render_sound" "$@"
