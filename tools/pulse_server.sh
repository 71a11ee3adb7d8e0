# Sourced by the measuring scripts and the end-to-end sound tests: a private
# PulseAudio daemon in a scratch folder, touching no system service and no
# user's own sound server. start_pulse_server FOLDER starts it with two null
# sinks at 48000 Hz and exports PULSE_SERVER (with HOME, XDG_RUNTIME_DIR and
# PULSE_RUNTIME_PATH pointed into FOLDER), so every client started after it
# (SDL's pulseaudio driver, parec, pacat) talks to it:
#
#   spk          stereo, the default output; spk.monitor records what it got
#   mic          mono; its monitor mic.monitor is the default capture source,
#                so what pacat plays into mic is what a program records
#
# stop_pulse_server ends it. Unless the caller set pulse_trap=no (and calls
# stop_pulse_server from a trap of its own, as the scripts that also use
# open_work_folder do), start_pulse_server sets a trap that on exit, INT or
# TERM stops the daemon and then runs the caller's pulse_cleanup (nothing
# unless the caller defines it again after sourcing this file), which may
# remove the folder. Exits with 2
# when pulseaudio is missing or the daemon does not start.

pulse_pid=
pulse_folder=
pulse_trap=${pulse_trap:-yes}

pulse_cleanup() { :; }

stop_pulse_server() {
  [ -n "$pulse_pid" ] || return 0
  kill "$pulse_pid" 2>/dev/null || true
  # The daemon ends within a moment; a stuck one is killed.
  for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do
    kill -0 "$pulse_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$pulse_pid" 2>/dev/null || true
  pulse_pid=
}

pulse_exit() {
  stop_pulse_server
  pulse_cleanup
}

start_pulse_server() {
  command -v pulseaudio >/dev/null || { echo "$(basename "$0"): pulseaudio is not installed" >&2; exit 2; }
  pulse_folder=$1
  mkdir -p "$pulse_folder/home" "$pulse_folder/runtime" "$pulse_folder/pulse"
  chmod 700 "$pulse_folder/runtime" "$pulse_folder/pulse"
  export HOME="$pulse_folder/home"
  export XDG_RUNTIME_DIR="$pulse_folder/runtime"
  export PULSE_RUNTIME_PATH="$pulse_folder/pulse"
  # Clients never start a daemon of their own, and find this one's socket.
  printf 'autospawn = no\n' > "$pulse_folder/client.conf"
  export PULSE_CLIENTCONFIG="$pulse_folder/client.conf"
  export PULSE_SERVER="unix:$pulse_folder/sock"
  cat > "$pulse_folder/server.pa" <<EOF
load-module module-native-protocol-unix socket=$pulse_folder/sock auth-anonymous=1
load-module module-null-sink sink_name=spk rate=48000 channels=2
load-module module-null-sink sink_name=mic rate=48000 channels=1
set-default-sink spk
set-default-source mic.monitor
EOF
  if [ "$pulse_trap" != no ]; then
    trap pulse_exit EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
  fi
  pulseaudio -n -F "$pulse_folder/server.pa" --daemonize=yes --exit-idle-time=-1 \
    --use-pid-file=yes --log-level=debug --log-target="file:$pulse_folder/log" || {
    echo "$(basename "$0"): pulseaudio did not start:" >&2
    cat "$pulse_folder/log" >&2 2>/dev/null || true
    exit 2
  }
  for _ in $(seq 100); do
    [ -S "$pulse_folder/sock" ] && [ -s "$pulse_folder/pulse/pid" ] && break
    sleep 0.1
  done
  [ -s "$pulse_folder/pulse/pid" ] || { echo "$(basename "$0"): pulseaudio left no pid file" >&2; exit 2; }
  pulse_pid=$(cat "$pulse_folder/pulse/pid")
  # The server answers once its modules are loaded.
  for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "$(basename "$0"): pulseaudio does not answer" >&2
  exit 2
}
