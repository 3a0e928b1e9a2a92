#!/usr/bin/env bash
# Formats the tree's C++ files (.h, .cpp) by .clang-format.
#   scripts/format.sh           rewrites the files that differ
#   scripts/format.sh --check   changes nothing: names each place that differs and fails when any does
# Installs clang-format (Debian's package) when it is missing. CLANG_FORMAT names another binary.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

check=0
case "${1:-}" in
  "") ;;
  --check) check=1 ;;
  -h | --help)
    sed -n '2,5p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'
    exit 0
    ;;
  *)
    echo "format: unknown argument '$1' (use --check, or nothing to rewrite the files)" >&2
    exit 2
    ;;
esac
if (($# > 1)); then
  echo "format: one argument at most, got $#" >&2
  exit 2
fi

tool="${CLANG_FORMAT:-clang-format}"
if ! command -v "$tool" >/dev/null 2>&1; then
  if [[ -n "${CLANG_FORMAT:-}" ]]; then
    echo "format: CLANG_FORMAT names '$tool', which is not on PATH" >&2
    exit 1
  fi
  echo "format: installing clang-format"
  as_root=()
  if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "format: clang-format is missing; run as root, or have root run: apt-get install clang-format" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q clang-format
fi

# What git tracks, and new files it does not ignore (the build trees are ignored).
# Outside a git checkout (a source tarball, git archive, no git at all): the
# tree's own files, leaving out the build trees and caches that .gitignore names.
if command -v git >/dev/null 2>&1 && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -d '' files < <(git ls-files -z --cached --others --exclude-standard -- '*.h' '*.cpp')
else
  echo "format: $root is not a git checkout; formatting the tree's .h and .cpp files outside build*/, cmake-build-*/ and .cache/"
  mapfile -d '' files < <(find . \( -path './build*' -o -path './cmake-build-*' -o -path './.cache' -o -path './.git' \) -prune \
    -o -type f \( -name '*.h' -o -name '*.cpp' \) -printf '%P\0' | sort -z)
fi
if ((${#files[@]} == 0)); then
  echo "format: no C++ files found under $root" >&2
  exit 1
fi

if ((check)); then
  if printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P 4 "$tool" --style=file --dry-run --Werror; then
    echo "format: ${#files[@]} files match .clang-format ($("$tool" --version))"
  else
    echo "format: the files named above differ from .clang-format; scripts/format.sh rewrites them" >&2
    exit 1
  fi
else
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P 4 "$tool" --style=file -i
  echo "format: ${#files[@]} files formatted ($("$tool" --version))"
fi
