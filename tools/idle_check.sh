#!/bin/sh
# Measures what the editor costs while nobody uses it: build/zirpen in the
# window host on a virtual X server, with SDL's dummy audio driver (an output
# device that plays into nothing at real-time pace), started in a copy of
# run/ and left alone. After a settling time it reads the process's CPU time
# from /proc over the measuring time and prints it as a share of one core,
# per thread and in total, with whether the goal (below 0.5 %) holds.
#
#   tools/idle_check.sh [BUILD_FOLDER]       (default: build)
#   ZIRPEN_IDLE_CHECK_SECONDS=30             the measuring time
#   ZIRPEN_IDLE_CHECK_SETTLE=5               seconds before measuring
#
# A measurement, not a test: the figures depend on the machine and on what
# else runs on it. One clock tick (usually 1/100 s) over 30 s is 0.03 %.
set -eu
. "$(dirname "$0")/virtual_display.sh"

build=${1:-build}
editor="$build/zirpen"
[ -x "$editor" ] || { echo "idle_check: $editor is missing; build it first" >&2; exit 2; }
editor=$(cd "$(dirname "$editor")" && pwd)/zirpen
here=$(cd "$(dirname "$0")/.." && pwd)

editor_pid=
# The editor is stopped before the X server goes.
extra_cleanup() {
  [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null || true
}
open_work_folder

start_virtual_display "$work"

cp -r "$here/run" "$work/run"
(cd "$work/run" && DISPLAY="$display" SDL_VIDEODRIVER=x11 \
  SDL_AUDIODRIVER=dummy exec "$editor" >"$work/out" 2>"$work/err") &
editor_pid=$!

settle=${ZIRPEN_IDLE_CHECK_SETTLE:-5}
seconds=${ZIRPEN_IDLE_CHECK_SECONDS:-30}
sleep "$settle"
if ! kill -0 "$editor_pid" 2>/dev/null; then
  echo "idle_check: the editor ended early:" >&2
  cat "$work/err" >&2
  exit 1
fi

# utime + stime (fields 14 and 15; the name in field 2 has no blanks here).
ticks() { awk '{ print $14 + $15 }' "$1"; }
snapshot() {
  for task in /proc/"$editor_pid"/task/*; do
    printf '%s %s %s\n' "${task##*/}" "$(ticks "$task/stat")" "$(tr ' ' '_' <"$task/comm")"
  done
}
snapshot >"$work/before"
total_before=$(ticks /proc/"$editor_pid"/stat)
sleep "$seconds"
snapshot >"$work/after"
total_after=$(ticks /proc/"$editor_pid"/stat)

hz=$(getconf CLK_TCK)
echo "idle_check: ${seconds} s after ${settle} s, dummy audio driver, load: $(cut -d' ' -f1-3 /proc/loadavg)"
awk -v hz="$hz" -v s="$seconds" '
  NR == FNR { before[$1] = $2; next }
  { printf "idle_check: thread %-16s %3d ticks  %.2f %%\n", $3, $2 - before[$1],
      100 * ($2 - before[$1]) / hz / s }' "$work/before" "$work/after"
awk -v a="$total_before" -v b="$total_after" -v hz="$hz" -v s="$seconds" 'BEGIN {
  share = 100 * (b - a) / hz / s
  printf "idle_check: total %d ticks of 1/%d s: %.2f %% of one core; below 0.5 %%: %s\n",
    b - a, hz, share, (share < 0.5 ? "yes" : "no")
}'
