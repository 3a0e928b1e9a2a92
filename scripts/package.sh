#!/usr/bin/env bash
# Builds the Debian packages of the game and the framework:
#   build-package/brindle_<version>_amd64.deb       the game (brindle-game, its assets, menu entry, icons, man page)
#   build-package/brindle-dev_<version>_amd64.deb   the framework's headers and CMake package, brindle-new-game
# then checks the desktop entry and the AppStream metadata, and draws the
# metadata's screenshots into build-package/screenshots/ (for the home page).
#   scripts/package.sh [build-dir] [extra cmake args...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-package}"
shift || true

tools=(dpkg-dev desktop-file-utils appstream file)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  as_root=()
  [[ $(id -u) -eq 0 ]] || as_root=(sudo)
  echo "package: installing ${missing[*]}"
  "${as_root[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q "${missing[@]}"
fi

"$root/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DBRINDLE_TESTS=OFF -DBRINDLE_BENCH=OFF "$@"
cmake --build "$build"
(cd "$build" && cpack -G DEB)

version="$(sed -n 's/^project(Brindle VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
arch="$(dpkg --print-architecture)"
stage="$build/_CPack_Packages/Linux/DEB/brindle-$version-Linux/runtime/usr/share"
desktop-file-validate "$stage/applications/com.brindle.game.desktop"
appstreamcli validate --no-net "$stage/metainfo/com.brindle.game.metainfo.xml"

shots="$build/screenshots"
mkdir -p "$shots"
"$build/app/brindle-game" --headless --size 1280x720 --seed 1 --until-seconds 2 --screenshot "1.5:$shots/title.png"
"$build/app/brindle-game" --headless --size 1280x720 --seed 1 --autoplay --until-seconds 40 \
  --screenshot "38:$shots/play.png"
for deb in "brindle_${version}_$arch.deb" "brindle-dev_${version}_$arch.deb"; do
  echo "package: $build/$deb"
  dpkg-deb --field "$build/$deb" Package Version Depends
done
