# Sourced by the measuring scripts: a scratch folder cleaned up on exit, and
# a virtual X server for the window host. start_virtual_display FOLDER starts
# Xvfb, waits until it accepts clients and sets xvfb_pid and display (":N");
# the cleanup of open_work_folder (below) kills it. Exits with 2 when Xvfb is
# missing or does not start.

start_virtual_display() {
  command -v Xvfb >/dev/null || { echo "$(basename "$0"): Xvfb is not installed" >&2; exit 2; }
  # The server tells its display number once it accepts clients.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$1/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$1/display" ] && break
    sleep 0.1
  done
  [ -s "$1/display" ] || { echo "$(basename "$0"): Xvfb did not start" >&2; exit 2; }
  display=":$(cat "$1/display")"
}

# open_work_folder makes the scratch folder `work` and sets a trap that, on
# exit (INT and TERM end the script first), runs extra_cleanup (the caller's
# own; it does nothing unless the caller defines it again after sourcing
# this file), kills the X server in xvfb_pid when one was started and
# removes the folder.
extra_cleanup() { :; }

cleanup() {
  extra_cleanup
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}

open_work_folder() {
  work=$(mktemp -d)
  xvfb_pid=
  trap cleanup EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
}
