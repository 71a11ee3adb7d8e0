#!/bin/sh
# Builds libsndfile and the codec libraries it uses (libogg, libFLAC,
# libvorbis, libopus, mpg123, lame) for the browser, from Debian's sources,
# into a dependency folder that later runs reuse.
#
#   sh tools/web_deps.sh [FOLDER]      (default: build-web-deps)
#
# FOLDER/prefix holds the static libraries, headers and .pc files;
# FOLDER/prefix/.stamp marks a finished build and names what it was built
# from: a checksum of this script and of tools/web_deps/ (but its README),
# and the versions of Debian's emscripten and clang. Any change to them
# builds again (delete the stamp to build again by hand).
# The sources come through `apt-get source` with a private apt configuration
# inside FOLDER/apt (its own state, cache and deb-src list); the system's apt
# configuration is neither read for sources nor written. They are unpacked
# with Debian's patches applied into FOLDER/src.
# The libraries are compiled by one CMake project of ours,
# tools/web_deps/CMakeLists.txt, in FOLDER/build with Ninja: no configure
# script and no compiler check runs (the libraries' own builds made an emcc
# link for each of hundreds of checks). A broken build goes on where it
# stopped.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
DEPS=${1:-$ROOT/build-web-deps}
mkdir -p "$DEPS"
DEPS=$(cd "$DEPS" && pwd)
PREFIX=$DEPS/prefix
STAMP=$PREFIX/.stamp
WANT="$(cd "$ROOT/tools" && find web_deps.sh web_deps -type f ! -name '*.md' | LC_ALL=C sort | xargs sha256sum | sha256sum | cut -d' ' -f1) \
$(dpkg-query -W -f='${Version} ' emscripten clang-14 2>/dev/null || true)"
if [ -f "$STAMP" ] && [ "$(cat "$STAMP")" = "$WANT" ]; then
  echo "web_deps: $PREFIX is up to date"
  exit 0
fi

# Debian's emscripten tools need Debian's acorn when another node comes
# first on the PATH.
export NODE_PATH=/usr/share/nodejs
JOBS=${JOBS:-2}

# --- sources, through a private apt configuration --------------------------
APT=$DEPS/apt
mkdir -p "$APT/state/lists/partial" "$APT/cache/archives/partial" "$APT/etc/sources.list.d" "$APT/etc/preferences.d"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
  >"$APT/etc/sources.list"
APT_OPTS="-o Dir::State=$APT/state -o Dir::Cache=$APT/cache \
-o Dir::Etc::sourcelist=$APT/etc/sources.list -o Dir::Etc::sourceparts=$APT/etc/sources.list.d \
-o Dir::Etc::preferencesparts=$APT/etc/preferences.d -o Dir::State::status=/var/lib/dpkg/status \
-o Debug::NoLocking=1 -o APT::Sandbox::User=root"
SRC=$DEPS/src
mkdir -p "$SRC"
if [ ! -f "$APT/state/lists/.updated" ]; then
  # shellcheck disable=SC2086
  apt-get $APT_OPTS -qq update
  touch "$APT/state/lists/.updated"
fi
# source_dir NAME: the unpacked source folder of Debian source package NAME.
source_dir() {
  find "$SRC" -mindepth 1 -maxdepth 1 -type d -name "$1-*" | head -n 1
}
# unpack_by_hand NAME: unpacks a source package whose files arrived all but
# the upstream signature (the mirror may not carry the .asc, and then
# apt-get source stops before dpkg-source): the upstream tarball, the
# Debian tarball over it, and Debian's patches in the order of their series.
unpack_by_hand() {
  orig=$(find "$SRC" -maxdepth 1 -name "$1_*.orig.tar.*" ! -name "*.asc" | head -n 1)
  deb=$(find "$SRC" -maxdepth 1 -name "$1_*.debian.tar.*" | head -n 1)
  [ -n "$orig" ] && [ -n "$deb" ] || return 1
  version=$(basename "$orig" | sed "s/^$1_//; s/\.orig\.tar\..*//")
  mkdir -p "$SRC/.unpack" && tar -xf "$orig" -C "$SRC/.unpack"
  mv "$SRC/.unpack/"* "$SRC/$1-$version" && rmdir "$SRC/.unpack"
  tar -xf "$deb" -C "$SRC/$1-$version"
  if [ -f "$SRC/$1-$version/debian/patches/series" ]; then
    grep -v '^#' "$SRC/$1-$version/debian/patches/series" | while read -r patch _; do
      [ -n "$patch" ] && patch -d "$SRC/$1-$version" -p1 -s <"$SRC/$1-$version/debian/patches/$patch"
    done
  fi
}
for pkg in libogg flac libvorbis opus mpg123 lame libsndfile; do
  if [ -z "$(source_dir "$pkg")" ]; then
    # shellcheck disable=SC2086
    (cd "$SRC" && apt-get $APT_OPTS -qq source "$pkg" >/dev/null 2>"$SRC/$pkg.apt.log") \
      || unpack_by_hand "$pkg" || { cat "$SRC/$pkg.apt.log"; exit 1; }
  fi
done

# --- the build --------------------------------------------------------------
BUILD=$DEPS/build
# A folder of the earlier per-library build is no CMake build of this project.
if [ -d "$BUILD" ] && [ ! -f "$BUILD/build.ninja" ]; then rm -rf "$BUILD"; fi
echo "web_deps: building into $PREFIX"
# --fresh: the configuration is made again (the toolchain may have changed);
# Ninja still compiles only what changed. The compiler's flags are the
# toolchain's and the project's alone (CMake would add the environment's
# CFLAGS).
CFLAGS= cmake --fresh -S "$ROOT/tools/web_deps" -B "$BUILD" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$ROOT/tools/web_deps/wasm32.cmake" \
  -DWEB_DEPS_SOURCES="$SRC" -DCMAKE_INSTALL_PREFIX="$PREFIX" >"$DEPS/build.log" 2>&1 \
  || { tail -30 "$DEPS/build.log"; exit 1; }
cmake --build "$BUILD" -j "$JOBS" >>"$DEPS/build.log" 2>&1 || { tail -30 "$DEPS/build.log"; exit 1; }
# The prefix holds this build's files only.
rm -rf "$PREFIX"
cmake --install "$BUILD" >>"$DEPS/build.log" 2>&1
echo "$WANT" >"$STAMP"
echo "web_deps: done in $PREFIX"
