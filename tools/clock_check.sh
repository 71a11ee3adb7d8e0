#!/bin/sh
# Measures the window host's sound as a user hears it, through a real sound
# server: a private PulseAudio daemon (tools/pulse_server.sh) with a null
# output sink `spk` and a null sink `mic` whose monitor is the capture
# source, a virtual X server, and build/zirpen_clock_check in the window host
# with SDL's pulseaudio driver.
#
# Playback (ZIRPEN_CLOCK_CHECK=routine, the default, or loop): the 440 Hz
# tone at 22050 samples a second through the program's big-trace playback
# routine (loop: the bare sample clock) is recorded from spk.monitor with
# parec, rendered again headless with ZIRPEN_AUDIO_OUT, and the two are
# compared by build/zirpen_sound_compare (sounding frames, broken periods,
# error per 100 ms window after alignment). Meanwhile the processor time of
# the program's thread (named "zirpen program") is read from /proc. Then,
# unless ZIRPEN_CLOCK_CHECK_LATENCY=no, the latency: five times a key
# (xdotool) starts the tone and left Ctrl stops it, each at the moment a
# reference click is played through the same server; both land in the
# spk.monitor recording, which gives key to first sound and left Ctrl to
# silence.
#
# Recording (ZIRPEN_CLOCK_CHECK=record): a 440 Hz tone is played into `mic`
# with pacat while the program records through its own big-trace recording
# routine at 22050 samples a second; the saved samples are checked for the
# tone from the first sample, whole periods and steps in the tone's phase.
#
#   tools/clock_check.sh [BUILD_FOLDER]       (default: build)
#   ZIRPEN_CLOCK_CHECK_SECONDS=10             a shorter playback or recording (default 60)
#   ZIRPEN_CLOCK_CHECK_BUSY=2 (or busy=2)     two busy loops beside it, ended at the end
#   ZIRPEN_CLOCK_CHECK=record                 the recording instead of the playback
#   ZIRPEN_CLOCK_CHECK_LATENCY=no             no latency part
#   ZIRPEN_CLOCK_CHECK_KEEP=FOLDER            keep the recordings, the render,
#                                             the program's and the server's messages there
#   ZIRPEN_CLOCK_CHECK_SERVER_MS=250          the sound server buffers that much of the
#                                             program's output (PULSE_LATENCY_MSEC for the
#                                             program alone; default: what SDL asks for,
#                                             about one device block)
#
# Exit: 0 when every verdict passes, 1 when one fails, 2 when something
# needed is missing. A measurement: the figures depend on the machine and on
# what else runs on it (the load is printed with them).
set -eu
tools=$(dirname "$0")
. "$tools/virtual_display.sh"
pulse_trap=no
. "$tools/pulse_server.sh"
. "$tools/program_cpu.sh"

build=${1:-build}
check="$build/zirpen_clock_check"
compare="$build/zirpen_sound_compare"
for tool in "$check" "$compare"; do
  if [ ! -x "$tool" ]; then
    echo "clock_check: $tool is missing; build it with: cmake --build $build --target $(basename "$tool")" >&2
    exit 2
  fi
done
for command in parec pacat xdotool; do
  command -v "$command" >/dev/null || { echo "clock_check: $command is not installed (tools/setup.sh)" >&2; exit 2; }
done
check=$(cd "$(dirname "$check")" && pwd)/$(basename "$check")
compare=$(cd "$(dirname "$compare")" && pwd)/$(basename "$compare")

seconds=${ZIRPEN_CLOCK_CHECK_SECONDS:-60}
mode=${ZIRPEN_CLOCK_CHECK:-routine}
busy=${ZIRPEN_CLOCK_CHECK_BUSY:-${busy:-0}}
latency=${ZIRPEN_CLOCK_CHECK_LATENCY:-yes}

keep=${ZIRPEN_CLOCK_CHECK_KEEP:-}
server_ms=${ZIRPEN_CLOCK_CHECK_SERVER_MS:-}

busy_pids=
background_pids=
# Takes a process that has ended off the list the cleanup kills, so its
# number, once free, is never signalled.
forget_pid() {
  background_pids=$(echo " $background_pids " | sed "s/ $1 / /")
}

extra_cleanup() {
  if [ -n "$keep" ]; then
    mkdir -p "$keep"
    for file in heard.raw render.wav recorded.u8 latency.raw err pulse/log; do
      [ -f "$work/$file" ] && cp "$work/$file" "$keep/"
    done
  fi
  # The clients end before the daemon, so none complains of it leaving. The
  # window program takes TERM as a closed window and may go on a moment; what
  # still runs after two seconds is killed.
  for pid in $background_pids $busy_pids; do
    kill "$pid" 2>/dev/null || true
  done
  for _ in $(seq 20); do
    running=
    for pid in $background_pids $busy_pids; do
      kill -0 "$pid" 2>/dev/null && running=yes
    done
    [ -n "$running" ] || break
    sleep 0.1
  done
  for pid in $background_pids $busy_pids; do
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  stop_pulse_server
}
open_work_folder
start_virtual_display "$work"
start_pulse_server "$work/pulse"

start_busy_loops() {
  i=0
  while [ "$i" -lt "$busy" ]; do
    sh -c 'while :; do :; done' &
    busy_pids="$busy_pids $!"
    i=$((i + 1))
  done
}

stop_busy_loops() {
  for pid in $busy_pids; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  busy_pids=
}

# Records spk.monitor into FILE until stop_recording; returns once frames
# arrive (parec takes a second or more to begin on a busy machine).
start_recording() {
  parec -d spk.monitor --format=s16le --rate=48000 --channels=2 --raw --latency-msec=10 > "$1" &
  recorder_pid=$!
  background_pids="$background_pids $recorder_pid"
  for _ in $(seq 200); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  echo "clock_check: parec records nothing" >&2
  exit 2
}

stop_recording() {
  sleep 0.5
  kill "$recorder_pid" 2>/dev/null || true
  wait "$recorder_pid" 2>/dev/null || true
  forget_pid "$recorder_pid"
}

# The program in the window host, in the background: sets program_pid.
start_window_program() {
  server_latency=
  [ -z "$server_ms" ] || server_latency="PULSE_LATENCY_MSEC=$server_ms"
  (cd "$work" && exec env DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=pulseaudio \
    ZIRPEN_HOST=sdl ZIRPEN_CLOCK_STATS=1 ZIRPEN_CLOCK_CHECK_SECONDS="$seconds" $server_latency "$@" "$check") 2>"$work/err" &
  program_pid=$!
  background_pids="$background_pids $program_pid"
}

# Waits for the program, watching its processor time; fails with its output.
finish_window_program() {
  watch_program_cpu "$program_pid" "$work"
  status=0
  wait "$program_pid" || status=$?
  forget_pid "$program_pid"
  if [ "$status" != 0 ]; then
    echo "clock_check: the window program failed:" >&2
    cat "$work/err" >&2
    exit 1
  fi
}

print_clock_stats() {
  grep -v '^clock: jump at' "$work/err" | grep -E '^(clock|audio|sdl):' || true
  # The server's own word on streams it found empty (SDL's is 'Audio
  # Stream'): a hole there is SDL's audio thread or the machine, not the
  # program's clock.
  sed -n "s/.*[Uu]nderrun of '\(.*\)'.*/\1/p" "$pulse_folder/log" 2>/dev/null | sort | uniq -c |
    sed 's/^ *\([0-9]*\) \(.*\)/server: \1 underruns of the stream \2/' || true
}

load() { cut -d' ' -f1-3 /proc/loadavg; }

measure_playback() {
  echo "clock_check: playback of ${seconds} s at 22050 Hz ($mode), pulseaudio null sink, ${busy} busy loops, ZIRPEN_AUDIO_LEAD_MS=${ZIRPEN_AUDIO_LEAD_MS:-unset}, load before: $(load)"
  # The playback asks for input (the keyboard flags) all the while; a step
  # waiting far behind its end keeps the headless host from calling the
  # script exhausted after 60 s.
  printf 'at 36000000\nctrl up\n' > "$work/render_script"
  (cd "$work" && ZIRPEN_HOST=headless ZIRPEN_SCRIPT="$work/render_script" ZIRPEN_AUDIO_OUT="$work/render.wav" \
    ZIRPEN_CLOCK_CHECK="$mode" ZIRPEN_CLOCK_CHECK_SECONDS="$seconds" "$check") ||
    { echo "clock_check: the headless render failed" >&2; exit 1; }
  start_recording "$work/heard.raw"
  start_busy_loops
  start_window_program ZIRPEN_CLOCK_CHECK="$mode"
  finish_window_program
  stop_busy_loops
  stop_recording
  print_clock_stats
  print_program_cpu "$work"
  "$compare" playback "$work/heard.raw" "$work/render.wav" || verdict=1
}

measure_recording() {
  echo "clock_check: recording of ${seconds} s at 22050 Hz of a 440 Hz tone played into the mic sink, ${busy} busy loops, ZIRPEN_AUDIO_LEAD_MS=${ZIRPEN_AUDIO_LEAD_MS:-unset}, load before: $(load)"
  # Ten seconds hold 4400 whole periods, so the stretch played over and
  # over is one unbroken tone however long the program takes; the loop ends
  # when pacat does. pacat keeps a second: the tone is the measurement's
  # input, and a busy machine must not leave a hole in the "microphone"
  # itself (the server's count of underruns of the stream pacat says if it
  # did).
  "$compare" tone "$work/tone.raw" 10 48000 1 440 16384
  while cat "$work/tone.raw"; do :; done |
    pacat -d mic --format=s16le --rate=48000 --channels=1 --raw --latency-msec=1000 &
  background_pids="$background_pids $!"
  sleep 1
  start_busy_loops
  start_window_program ZIRPEN_CLOCK_CHECK=record ZIRPEN_CLOCK_CHECK_RECORDING="$work/recorded.u8"
  finish_window_program
  stop_busy_loops
  print_clock_stats
  print_program_cpu "$work"
  "$compare" recording "$work/recorded.u8" 22050 || verdict=1
}

# A reference click through the server (pacat reads them from a pipe held
# open on descriptor 3) at the moment xdotool sends the keys.
click_and() {
  cat "$work/click.raw" >&3
  DISPLAY="$display" xdotool "$@"
}

measure_latency() {
  echo "clock_check: latency, 5 times a key and left Ctrl against reference clicks, ${busy} busy loops, load before: $(load)"
  "$compare" click "$work/click.raw" 48000 2
  mkfifo "$work/clicks"
  pacat --format=s16le --rate=48000 --channels=2 --raw --latency-msec=5 < "$work/clicks" &
  background_pids="$background_pids $!"
  exec 3>"$work/clicks"
  start_recording "$work/latency.raw"
  start_busy_loops
  start_window_program ZIRPEN_CLOCK_CHECK=latency ZIRPEN_CLOCK_CHECK_SECONDS=5
  window=$(DISPLAY="$display" timeout 20 xdotool search --sync --name 'ZIRPEN' | head -1)
  [ -n "$window" ] || { echo "clock_check: the window did not appear" >&2; exit 1; }
  DISPLAY="$display" xdotool windowfocus "$window"
  sleep 1
  # Each tone lasts 5 s unless stopped: a stop not seen shows as a
  # latency of 3.5 s. Left Ctrl is held for a second, as a user holds it
  # until the sound ends.
  for _ in 1 2 3 4 5; do
    click_and key space
    sleep 1.5
    click_and keydown Control_L
    sleep 1
    DISPLAY="$display" xdotool keyup Control_L
    sleep 1
  done
  DISPLAY="$display" xdotool key q
  finish_window_program
  stop_busy_loops
  stop_recording
  exec 3>&-
  "$compare" latency "$work/latency.raw"
}

verdict=0
case "$mode" in
  record) measure_recording ;;
  routine | loop)
    measure_playback
    [ "$latency" = no ] || measure_latency
    ;;
  latency) measure_latency ;;
  *) echo "clock_check: unknown ZIRPEN_CLOCK_CHECK=$mode" >&2; exit 2 ;;
esac
exit "$verdict"
