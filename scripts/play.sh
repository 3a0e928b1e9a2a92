#!/usr/bin/env bash
# Builds the game and starts it. Arguments go to brindle-game (see --help);
# relative paths in them mean what they mean where the script is called from.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" "$root/build"
cmake --build "$root/build" --target brindle-game
exec "$root/build/app/brindle-game" "$@"
