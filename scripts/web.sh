#!/usr/bin/env bash
# The game in a browser.
#   scripts/web.sh              installs what it needs, builds the libraries once (kept in a cache
#                               folder keyed by their versions) and the page into build-web/
#   scripts/web.sh serve [PORT] serves build-web/ on http://127.0.0.1:PORT/ (default 8080)
#   scripts/web.sh test         builds, then checks the page in headless Chromium
#   scripts/web.sh deps         only the libraries
# BRINDLE_WEB_CACHE moves the cache (default ${XDG_CACHE_HOME:-~/.cache}/brindle-web);
# BRINDLE_WEB_JOBS sets the build's parallelism (default: 3 jobs).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cache="${BRINDLE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brindle-web}"
out="$root/build-web"
jobs="${BRINDLE_WEB_JOBS:-3}"
cmd="${1:-build}"

say() { echo "web: $*" >&2; }
die() {
  say "$*"
  exit 1
}

as_root() {
  if [[ $(id -u) -eq 0 ]]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    die "needs root to run: $* (run this script as root, or install sudo)"
  fi
}

# The Debian packages this script needs, installed when missing.
need_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  say "installing ${missing[*]}"
  as_root apt-get update -q
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -q "${missing[@]}"
}

# Debian's source packages come through the project's own apt configuration
# (a sources list and lists folder in the cache), never the system's.
apt_private() {
  local dir="$cache/apt"
  mkdir -p "$dir/lists/partial"
  local release
  release="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
  local key=/usr/share/keyrings/debian-archive-keyring.gpg
  cat >"$dir/sources.list.new" <<EOF
deb-src [signed-by=$key] http://deb.debian.org/debian $release main
deb-src [signed-by=$key] http://deb.debian.org/debian $release-updates main
deb-src [signed-by=$key] http://deb.debian.org/debian-security $release-security main
EOF
  mv "$dir/sources.list.new" "$dir/sources.list"
  apt_opts=(-o "Dir::Etc::SourceList=$dir/sources.list" -o "Dir::Etc::SourceParts=/dev/null"
    -o "Dir::State::Lists=$dir/lists" -o "Dir::Cache=$dir/cache" -o "Debug::NoLocking=1"
    -o "APT::Sandbox::User=$(id -un)")
  mkdir -p "$dir/cache/archives/partial"
  if [[ ! -f "$dir/updated" ]] || [[ -n "$(find "$dir/updated" -mmin +1440)" ]]; then
    apt-get "${apt_opts[@]}" update -q >&2 || die "apt-get update of the source lists failed (see above)"
    touch "$dir/updated"
  fi
}

# Source package -> the version apt would fetch.
src_version() {
  apt-cache "${apt_opts[@]}" showsrc "$1" | awk '/^Version:/ {print $2}' | sort -V | tail -n 1
}

sources=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype box2d sqlite3 nlohmann-json3)

deps() {
  need_packages emscripten cmake ninja-build dpkg-dev tcl xz-utils
  apt_private
  local versions="emscripten $(emcc --version 2>/dev/null | sed -n 1p | grep -o '[0-9][0-9.]*' | head -n 1)" s
  for s in "${sources[@]}"; do versions+=" $s=$(src_version "$s")"; done
  # The recipe below is part of the key: changing how a library is built builds it again.
  local recipe
  recipe="$(declare -f build_deps)"
  local key
  key="$(printf '%s\n%s\n' "$versions" "$recipe" | sha256sum | cut -c1-16)"
  prefix="$cache/deps-$key"
  if [[ -f "$prefix/.done" ]]; then
    say "libraries cached in $prefix"
    return
  fi
  say "building the libraries into $prefix ($versions)"
  local work="$cache/work-$key"
  rm -rf "$work" "$prefix"
  mkdir -p "$work" "$prefix"
  (cd "$work" && apt-get "${apt_opts[@]}" source -q "${sources[@]}" >"$work/source.log" 2>&1) ||
    die "apt-get source failed: $work/source.log"
  build_deps "$work" "$prefix"
  echo "$versions" >"$prefix/.done"
  rm -rf "$work"
}

build_deps() {
  local work="$1" prefix="$2"
  local cm=(-G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_INSTALL_PREFIX=$prefix" "-DCMAKE_PREFIX_PATH=$prefix"
    "-DCMAKE_FIND_ROOT_PATH=$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_POLICY_DEFAULT_CMP0074=NEW)
  # Most of a library's time goes to its configure checks, one compiler start
  # each: the libraries that need nothing of each other build side by side.
  export EMCC_SKIP_SANITY_CHECK=1
  lib() { # name source-folder cmake-options...
    local name="$1" src="$2"
    shift 2
    say "  $name"
    emcmake cmake -S "$src" -B "$work/build-$name" "${cm[@]}" "$@" >"$work/$name.log" 2>&1 &&
      cmake --build "$work/build-$name" -j "$jobs" >>"$work/$name.log" 2>&1 &&
      cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 ||
      { say "$name failed to build: $work/$name.log"; return 1; }
  }
  d() { find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1; }
  sqlite() { # its one-file form, made by its own tools, compiled without threads
    local sq
    sq="$(d sqlite3)"
    say "  SQLite"
    (cd "$sq" && ./configure >"$work/sqlite.log" 2>&1 && make sqlite3.c >>"$work/sqlite.log" 2>&1) ||
      { say "SQLite's sqlite3.c could not be made: $work/sqlite.log"; return 1; }
    mkdir -p "$prefix/include" "$prefix/lib"
    emcc -O2 -c "$sq/sqlite3.c" -o "$work/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
      >>"$work/sqlite.log" 2>&1 || { say "SQLite failed to build: $work/sqlite.log"; return 1; }
    emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o" && cp "$sq/sqlite3.h" "$prefix/include/"
  }
  together() { # runs each "name" job at once; fails when one fails
    local pids=() p failed=0
    for p in "$@"; do
      "$p" &
      pids+=($!)
    done
    for p in "${pids[@]}"; do wait "$p" || failed=1; done
    return $failed
  }
  sdl2() { lib SDL2 "$(d libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF; }
  freetype() {
    lib freetype "$(d freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
      -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  }
  box2d() { lib box2d "$(d box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF; }
  json() { lib nlohmann_json "$(d nlohmann-json3)" -DJSON_BuildTests=OFF -DJSON_Install=ON; }
  sdl2_ttf() { lib SDL2_ttf "$(d libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF; }
  sdl2_image() {
    lib SDL2_image "$(d libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
      -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
      -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_SVG=ON
  }
  sdl2_mixer() {
    lib SDL2_mixer "$(d libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
      -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
      -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF \
      -DSDL2MIXER_CMD=OFF
  }
  together sdl2 freetype box2d json sqlite || die "the libraries did not build (see above)"
  together sdl2_ttf sdl2_image sdl2_mixer || die "the libraries did not build (see above)"
}

# The page into build-web/: index.html, index.js, index.wasm, index.data.
build_page() {
  deps
  # emcc's JavaScript optimizer needs acorn: Debian keeps it in /usr/share/nodejs,
  # where a Node.js not of Debian's own build does not look.
  export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
  need_packages fonts-nanum gzip
  # The fonts the game's scenes name, packed with the page (it cannot use the system's).
  local fonts="$out/fonts"
  mkdir -p "$fonts"
  local f
  for f in NanumGothic NanumGothicBold; do
    cp -u "/usr/share/fonts/truetype/nanum/$f.ttf" "$fonts/" || die "font $f.ttf not found (fonts-nanum)"
  done
  if [[ ! -f "$out/cmake/build.ninja" ]]; then
    emcmake cmake -S "$root" -B "$out/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      "-DCMAKE_PREFIX_PATH=$prefix" "-DCMAKE_FIND_ROOT_PATH=$prefix" "-DBRINDLE_WEB_FONTS=$fonts" >&2 ||
      die "the page's build could not be configured"
  fi
  cmake --build "$out/cmake" --target brindle-game -j "$jobs" >&2 || die "the page did not build"
  local part
  for part in index.html index.js index.wasm index.data; do
    cp "$out/cmake/app/$part" "$out/$part"
  done
  sizes
}

# What a player downloads, as served and compressed.
sizes() {
  local total=0 ztotal=0 part bytes zbytes
  for part in index.html index.js index.wasm index.data; do
    bytes=$(stat -c %s "$out/$part")
    zbytes=$(gzip -9 -c "$out/$part" | wc -c)
    total=$((total + bytes))
    ztotal=$((ztotal + zbytes))
    printf 'web: %-11s %9d bytes, %9d gzipped\n' "$part" "$bytes" "$zbytes" >&2
  done
  printf 'web: %-11s %9d bytes, %9d gzipped\n' "download" "$total" "$ztotal" >&2
}

serve() {
  local port="${1:-8080}"
  [[ -f "$out/index.html" ]] || die "no page in $out: run scripts/web.sh first"
  say "open http://127.0.0.1:$port/ (Ctrl+C stops)"
  exec python3 "$root/tools/web/serve.py" "$port" "$out"
}

# The page in headless Chromium against the native game.
test_page() {
  build_page
  need_packages chromium nodejs npm
  local node="$cache/node"
  if [[ ! -d "$node/node_modules/puppeteer-core" || ! -d "$node/node_modules/pngjs" ]]; then
    mkdir -p "$node"
    (cd "$node" && npm install --no-audit --no-fund --loglevel=error puppeteer-core@24 pngjs@7 >&2) ||
      die "npm could not install puppeteer-core and pngjs"
  fi
  # The native game, for the reference picture and the speed beside the page's.
  "$root/scripts/setup.sh" "$root/build" >&2
  cmake --build "$root/build" --target brindle-game -j "$jobs" >&2
  local shots="$out/test"
  rm -rf "$shots"
  mkdir -p "$shots"
  "$root/build/app/brindle-game" --headless --seed 7 --size 1280x720 --until-seconds 3.2 \
    --screenshot "3:$shots/title-native.png" >&2 || die "the native title picture failed"
  local port log="$shots/server.log"
  python3 "$root/tools/web/serve.py" 0 "$out" --quiet >"$log" 2>&1 &
  local server=$!
  trap 'kill $server 2>/dev/null || true' EXIT
  for _ in $(seq 50); do
    port="$(sed -n 's|.*http://127.0.0.1:\([0-9]*\)/.*|\1|p' "$log")"
    [[ -n "$port" ]] && break
    sleep 0.1
  done
  [[ -n "$port" ]] || die "the server did not start: $log"
  local native
  native="$("$root/build/app/brindle-game" --headless --autoplay --seed 3 --until-seconds 75 --summary | tail -n 1)"
  NODE_PATH="$node/node_modules" BRINDLE_NATIVE_SUMMARY="$native" \
    node "$root/tools/web/test.js" "http://127.0.0.1:$port/index.html" "$shots/title-native.png" "$shots"
}

case "$cmd" in
build) build_page ;;
deps) deps ;;
serve) serve "${2:-8080}" ;;
test) test_page ;;
*) die "unknown command '$cmd' (build, serve [PORT], test, deps)" ;;
esac
