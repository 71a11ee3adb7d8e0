#!/bin/sh
# Measures the window host's clock during a playback: a virtual X server,
# SDL's disk audio driver (paced in real time, written to a file), and
# build/zirpen_clock_check playing 22050 samples a second for 60 s with
# ZIRPEN_CLOCK_STATS=1. Prints the clock's jumps (number and sizes) and the
# lag of machine time behind the wall clock at every DAC write (median,
# 99.9th percentile, maximum), and whether the goals hold: no jump above
# 1 ms, 99.9 % of the DAC writes within 0.1 ms of their real-time instant.
#
#   tools/clock_check.sh [BUILD_FOLDER]       (default: build)
#   ZIRPEN_CLOCK_CHECK_SECONDS=10             a shorter playback
#   ZIRPEN_CLOCK_CHECK=loop                   the bare sample clock instead of
#                                             the program's routine with trace
#
# A measurement, not a test: the figures depend on the machine and on what
# else runs on it.
set -eu
. "$(dirname "$0")/virtual_display.sh"

build=${1:-build}
tool="$build/zirpen_clock_check"
if [ ! -x "$tool" ]; then
  echo "clock_check: $tool is missing; build it with: cmake --build $build --target zirpen_clock_check" >&2
  exit 2
fi

open_work_folder

start_virtual_display "$work"

seconds=${ZIRPEN_CLOCK_CHECK_SECONDS:-60}
echo "clock_check: ${seconds} s at 22050 Hz (${ZIRPEN_CLOCK_CHECK:-routine}), disk audio driver, load before: $(cut -d' ' -f1-3 /proc/loadavg)"
DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk \
  SDL_DISKAUDIOFILE="$work/out.raw" ZIRPEN_HOST=sdl ZIRPEN_CLOCK_STATS=1 \
  ZIRPEN_CLOCK_CHECK_SECONDS="$seconds" "$tool" 2>"$work/err" || {
  echo "clock_check: the playback failed:" >&2
  cat "$work/err" >&2
  exit 1
}

grep -v '^clock: jump at' "$work/err" | grep -E '^(clock|audio):' || true
# The jumps, largest first (at most ten shown), and the verdict.
grep '^clock: jump at' "$work/err" | sort -t: -k3 -g -r | head -10 |
  sed 's/^clock: /clock: largest: /'
awk '
  /^clock: [0-9]+ jumps, largest/ { largest = $5 }
  /^clock: lag at/ {
    for (i = 1; i <= NF; ++i) if ($i == "%") within = $(i - 1)
  }
  END {
    printf "clock_check: no jump above 1 ms: %s; 99.9 %% within 0.1 ms: %s\n",
      (largest + 0 <= 1.0 ? "yes" : "no"), (within + 0 >= 99.9 ? "yes" : "no")
  }' "$work/err"
