# Sourced by tools/clock_check.sh: the processor time of a running program
# and of its thread named "zirpen program" (the thread the window host runs
# the program on), read from /proc while the program runs.
#
# watch_program_cpu PID FOLDER: samples every 0.2 s until PID ends, keeping
# the last figures in FOLDER/cpu_thread and FOLDER/cpu_process (clock ticks
# of user plus system time) and the wall-clock seconds of the run in
# FOLDER/cpu_wall. print_program_cpu FOLDER prints them.

# Clock ticks (user + system) in a /proc stat file; the name in parentheses
# may hold blanks, so the fields are counted after it.
cpu_ticks() {
  sed 's/.*) //' "$1" 2>/dev/null | awk '{ print $12 + $13 }'
}

watch_program_cpu() {
  started=$(date +%s.%N)
  : > "$2/cpu_thread"
  while kill -0 "$1" 2>/dev/null; do
    for task in /proc/"$1"/task/*; do
      if [ "$(cat "$task/comm" 2>/dev/null)" = "zirpen program" ]; then
        ticks=$(cpu_ticks "$task/stat")
        [ -n "$ticks" ] && echo "$ticks" > "$2/cpu_thread"
      fi
    done
    ticks=$(cpu_ticks "/proc/$1/stat")
    [ -n "$ticks" ] && echo "$ticks" > "$2/cpu_process"
    echo "$(date +%s.%N) $started" | awk '{ print $1 - $2 }' > "$2/cpu_wall"
    sleep 0.2
  done
}

print_program_cpu() {
  hz=$(getconf CLK_TCK)
  wall=$(cat "$1/cpu_wall" 2>/dev/null || echo 0)
  if [ -s "$1/cpu_thread" ]; then
    awk -v t="$(cat "$1/cpu_thread")" -v hz="$hz" -v wall="$wall" 'BEGIN {
      printf "cpu: program thread: %.1f s of processor time in %.1f s (%.0f %%)\n",
        t / hz, wall, (wall > 0 ? 100 * t / hz / wall : 0) }'
  else
    echo "cpu: program thread: not found (no thread named \"zirpen program\")"
  fi
  if [ -s "$1/cpu_process" ]; then
    awk -v t="$(cat "$1/cpu_process")" -v hz="$hz" -v wall="$wall" 'BEGIN {
      printf "cpu: whole process: %.1f s of processor time in %.1f s (%.0f %%)\n",
        t / hz, wall, (wall > 0 ? 100 * t / hz / wall : 0) }'
  fi
}
