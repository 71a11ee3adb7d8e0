# Sourced by the screenshot scripts, with the script's own arguments: sets
# ROOT (the source tree), BUILD (the build folder, the first argument or
# build/), OUT (docs/screenshots/, made when missing) and WORK (a scratch
# folder removed on exit, holding the run folder's pictures and samples), and
# LOAD, the steps that load the first sample of the list as the new
# recording (Enter takes the mask, Enter the first name of the list).
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
OUT="$ROOT/docs/screenshots"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
cp "$ROOT"/run/zirpen.00? "$WORK"/
cp -r "$ROOT"/run/samples "$WORK"/samples
mkdir -p "$OUT"

LOAD='key Shift-F10
wait 50
key Enter
wait 50
key Enter
wait 50'
