#!/usr/bin/env bash
# Runs every fuzz harness for SECONDS each (default 300) on the clang sanitizer
# build, seeded from the project's own files and the kept reproducers.
#   scripts/fuzz.sh [SECONDS] [build-dir]
# New inputs that widen coverage go to <build-dir>/fuzz-corpus/<harness>;
# a crash leaves its input in <build-dir>/fuzz-crashes/ and ends with status 1.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-300}"
build="${2:-$root/build-asan}"
CC=clang CXX=clang++ "$root/scripts/setup.sh" "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DBRINDLE_SANITIZE=ON -DBRINDLE_FUZZ=ON -DBRINDLE_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
cmake --build "$build" --target brindle_fuzz_all

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
seeds="$root/tests/fuzz/seeds"
a="$root/assets"
# harness: its seed folders (the project's own files of that kind)
declare -A from=(
  [Scene]="$a/scenes $a/data $a/Library_C $root/tests/platform/core/fixtures"
  [Record]=""
  [NumberText]=""
  [DateTimeText]=""
  [TimeSpanText]=""
  [Format]=""
  [InputScript]="$root/tests/app/fixtures"
  [Sound]="$a/sounds"
  [AdsConfig]="$a/ads"
  [SpriteMeta]="$a/sprites"
  [Clip]="$a/clips $a/animators"
)
mkdir -p "$build/fuzz-crashes"
failed=()
for h in Scene Record NumberText DateTimeText TimeSpanText Format InputScript Sound AdsConfig SpriteMeta Clip; do
  corpus="$build/fuzz-corpus/$h"
  mkdir -p "$corpus"
  dirs=("$corpus" "$seeds/$h")
  for d in ${from[$h]}; do [[ -d "$d" ]] && dirs+=("$d"); done
  echo "fuzz: $h for ${seconds}s"
  if ! "$build/tests/fuzz/fuzz_$h" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=262144 \
      -print_final_stats=1 -artifact_prefix="$build/fuzz-crashes/$h-" "${dirs[@]}" 2>"$build/fuzz-$h.log"; then
    failed+=("$h")
    tail -n 40 "$build/fuzz-$h.log" >&2
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/fuzz-$h.log" | sed "s/^/fuzz: $h /" || true
done
if ((${#failed[@]})); then
  echo "fuzz: crashes in ${failed[*]} (inputs in $build/fuzz-crashes/)" >&2
  exit 1
fi
