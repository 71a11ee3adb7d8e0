#!/bin/sh
# Builds the web page into build-web/page (make web): the native tools the
# page's files need (the font table generator, the run folder's pictures and
# samples) in build/, libsndfile and its codecs for the browser
# (tools/web_deps.sh, once), then the module with Debian's emscripten.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
JOBS=${JOBS:-2}
DEPS=${ZIRPEN_WEB_DEPS:-$ROOT/build-web-deps}
# Debian's emscripten tools need Debian's acorn when another node comes
# first on the PATH; node 20 rejects the emulator flag emcmake would pass.
export NODE_PATH=/usr/share/nodejs

# Ninja for both build folders, as the Makefile makes them; a folder made by
# make's generator is configured anew.
ninja_folder() {
  if [ -f "$1/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$1/CMakeCache.txt"; then
    rm -rf "$1/CMakeCache.txt" "$1/CMakeFiles"
  fi
}
ninja_folder build
ninja_folder build-web
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$JOBS" --target fontgen run_pictures run_samples
sh tools/web_deps.sh "$DEPS"
# pkg-config looks only at the dependency folder, never at the host's .pc
# files (emcmake leaves pkg-config's search as it is).
PKG_CONFIG_LIBDIR="$DEPS/prefix/lib/pkgconfig" PKG_CONFIG_PATH="" emcmake cmake -S . -B build-web -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DZIRPEN_NATIVE_BUILD="$ROOT/build" -DZIRPEN_RUN_FOLDER="$ROOT/run" \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node;--no-experimental-fetch" >/dev/null
cmake --build build-web -j "$JOBS"
echo "web: the page is in build-web/page"
