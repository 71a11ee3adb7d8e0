#!/bin/sh
# Builds libsndfile and the codec libraries it uses (libogg, libFLAC,
# libvorbis, libopus, mpg123, lame) for the browser, from Debian's sources,
# into a dependency folder that later runs reuse.
#
#   sh tools/web_deps.sh [FOLDER]      (default: build-web-deps)
#
# FOLDER/prefix holds the static libraries, headers and .pc files;
# FOLDER/prefix/.stamp marks a finished build (delete it to build again);
# FOLDER/build/NAME.done marks each library built, so a broken run goes on
# where it stopped.
# The sources come through `apt-get source` with a private apt configuration
# inside FOLDER/apt (its own state, cache and deb-src list); the system's apt
# configuration is neither read for sources nor written.
# pkg-config sees only FOLDER/prefix, never the host's .pc files.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
DEPS=${1:-$ROOT/build-web-deps}
mkdir -p "$DEPS"
DEPS=$(cd "$DEPS" && pwd)
PREFIX=$DEPS/prefix
STAMP=$PREFIX/.stamp
# The stamp names what was built; a change to this list builds again.
WANT="libogg flac libvorbis opus mpg123 lame libsndfile v1"
if [ -f "$STAMP" ] && [ "$(cat "$STAMP")" = "$WANT" ]; then
  echo "web_deps: $PREFIX is up to date"
  exit 0
fi

# Debian's emscripten tools need Debian's acorn when another node comes
# first on the PATH.
export NODE_PATH=/usr/share/nodejs
JOBS=${JOBS:-2}
NICE="nice -n 10"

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
mkdir -p "$PREFIX"
export PKG_CONFIG_LIBDIR="$PREFIX/lib/pkgconfig"
export PKG_CONFIG_PATH=""

export EM_PKG_CONFIG_PATH="$PREFIX/lib/pkgconfig"
CFLAGS_WEB="-O2"
BUILD=$DEPS/build
mkdir -p "$BUILD"

# cmake_build NAME ARGS...: configures, builds and installs a CMake project.
cmake_build() {
  name=$1; shift
  [ -f "$BUILD/$name.done" ] && return 0
  dir=$(source_dir "$name")
  rm -rf "$BUILD/$name"
  echo "web_deps: $name"
  $NICE emcmake cmake -S "$dir" -B "$BUILD/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
    -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="$CFLAGS_WEB -pthread" -DCMAKE_CXX_FLAGS="$CFLAGS_WEB -pthread" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="/usr/bin/node;--no-experimental-fetch" \
    -DBUILD_TESTING=OFF "$@" >"$BUILD/$name.log" 2>&1 || { tail -30 "$BUILD/$name.log"; exit 1; }
  $NICE cmake --build "$BUILD/$name" -j "$JOBS" >>"$BUILD/$name.log" 2>&1 || { tail -30 "$BUILD/$name.log"; exit 1; }
  cmake --install "$BUILD/$name" >>"$BUILD/$name.log" 2>&1
  touch "$BUILD/$name.done"
}
# The older config.sub files know no wasm32 or emscripten: a 32-bit host
# with the same type sizes, so that configure cross-compiles (it cannot run
# what emcc makes) and the libraries' assembler stays off by their options.
AUTOTOOLS_HOST=i686-pc-linux-gnu
# autotools_build NAME ARGS...: configures, builds and installs an autotools
# project out of its source folder.
autotools_build() {
  name=$1; shift
  [ -f "$BUILD/$name.done" ] && return 0
  dir=$(source_dir "$name")
  rm -rf "$BUILD/$name"
  mkdir -p "$BUILD/$name"
  echo "web_deps: $name"
  (cd "$BUILD/$name" && CFLAGS="$CFLAGS_WEB -pthread" $NICE emconfigure "$dir/configure" \
    --host="$AUTOTOOLS_HOST" --prefix="$PREFIX" --disable-shared --enable-static "$@" \
    >"$BUILD/$name.log" 2>&1) || { tail -30 "$BUILD/$name.log"; exit 1; }
  (cd "$BUILD/$name" && $NICE emmake make -j "$JOBS" >>"$BUILD/$name.log" 2>&1 && emmake make install >>"$BUILD/$name.log" 2>&1) \
    || { tail -30 "$BUILD/$name.log"; exit 1; }
  touch "$BUILD/$name.done"
}

cmake_build libogg -DINSTALL_DOCS=OFF
cmake_build flac -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOCS=OFF -DBUILD_CXXLIBS=OFF \
  -DINSTALL_MANPAGES=OFF -DWITH_OGG=ON -DWITH_STACK_PROTECTOR=OFF -DWITH_FORTIFY_SOURCE=OFF -DWITH_ASM=OFF
cmake_build libvorbis
# Debian's opus 1.3.1 tarball lacks a file its CMake build includes: autotools.
autotools_build opus --disable-extra-programs --disable-doc --disable-intrinsics \
  --disable-stack-protector --disable-rtcd
autotools_build mpg123 --with-cpu=generic_fpu --disable-modules \
  --with-default-audio=dummy --with-audio=dummy --disable-largefile
autotools_build lame --disable-frontend --disable-decoder --disable-gtktest --disable-analyzer-hooks
cmake_build libsndfile -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_REGTEST=OFF \
  -DENABLE_CPACK=OFF -DENABLE_PACKAGE_CONFIG=ON -DINSTALL_MANPAGES=OFF -DENABLE_EXTERNAL_LIBS=ON \
  -DENABLE_MPEG=ON -DENABLE_EXPERIMENTAL=OFF -DENABLE_BOW_DOCS=OFF

echo "$WANT" >"$STAMP"
echo "web_deps: done in $PREFIX"
