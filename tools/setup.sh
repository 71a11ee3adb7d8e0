#!/bin/sh
# Installs the Debian packages the build, the editor and the tests need
# (pulseaudio, pulseaudio-utils and xdotool for the sound measurement and
# its end-to-end tests: a private sound server, parec and pacat, keys sent
# to the window), ninja-build, lld and ccache for a fast build (README.md,
# "Development"); emscripten, chromium and what tools/web_deps.sh unpacks
# with for the web page and its tests (make web).
# Idempotent: does nothing when everything is already there.
set -e
PACKAGES="build-essential cmake pkg-config libsdl2-dev libpng-dev console-setup-linux \
psf-unifont libgtest-dev libgmock-dev libbenchmark-dev libdivide-dev clang \
libclang-rt-14-dev llvm zlib1g-dev xvfb xauth libsndfile1-dev libasound2 libpulse0 \
desktop-file-utils man-db groff-base dpkg-dev file gzip lintian pulseaudio pulseaudio-utils \
xdotool ninja-build lld ccache emscripten chromium python3 patch bzip2 xz-utils"
missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
if [ -n "$missing" ]; then
  echo "setup: installing$missing"
  SUDO=""
  if [ "$(id -u)" != "0" ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi
# The browser tests' driver: puppeteer-core from npm, driving Debian's
# chromium (it downloads no browser of its own).
WEB_TESTS="$(cd "$(dirname "$0")/.." && pwd)/tests/web"
if [ ! -d "$WEB_TESTS/node_modules/puppeteer-core" ]; then
  if ! command -v npm >/dev/null 2>&1; then
    SUDO=""
    if [ "$(id -u)" != "0" ]; then SUDO="sudo"; fi
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends npm >/dev/null
  fi
  echo "setup: installing the browser tests' driver (npm)"
  npm ci --prefix "$WEB_TESTS" --no-audit --no-fund --loglevel=error >/dev/null
fi
