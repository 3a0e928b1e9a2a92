#!/usr/bin/env bash
# Installs the Debian packages the project needs (when missing), then
# configures the build tree. Safe to run again.
#   scripts/setup.sh [build-dir] [extra cmake args...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
shift || true

packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev
  fonts-nanum libfontconfig-dev librsvg2-common
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
)

# The clang build (sanitizers, fuzz harnesses) needs clang and its libFuzzer.
if [[ " $* " == *clang* || " $* " == *-DBRINDLE_FUZZ=ON* ]]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  if [[ $(id -u) -eq 0 ]]; then
    as_root=()
  elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
  else
    echo "setup: these Debian packages are missing: ${missing[*]}" >&2
    echo "setup: run this script as root, or install sudo, or have root install them:" >&2
    echo "  su -c 'apt-get install ${missing[*]}'" >&2
    exit 1
  fi
  echo "setup: installing ${missing[*]}"
  "${as_root[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q "${missing[@]}"
fi

if [[ ! -f "$build/build.ninja" ]] || (($#)); then
  cmake -S "$root" -B "$build" -G Ninja "$@"
fi
