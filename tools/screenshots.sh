#!/bin/sh
# Regenerates the screenshots the README and docs/manual.md show, with the
# headless host:
#   make screenshots   (or: sh tools/screenshots.sh BUILD_DIR)
# The editor runs in a scratch folder holding the run folder's configuration,
# pictures and samples; the pictures land in docs/screenshots/.
set -e
. "$(dirname "$0")/screenshot_work.sh"
cp "$ROOT"/run/zirpen.ini "$WORK"/
cat > "$WORK/steps.txt" <<STEPS
# Load the first sample as a new recording: Enter takes the mask, Enter the
# first name of the list.
$LOAD
shot start.png
# Drag a selection with the left button.
mouse 150 120 1
mouse 230 120 1
mouse 330 120 1
mouse 330 120 0
wait 50
shot selection.png
# The mixer view: the Para/Mix field with the left button.
mouse 420 385 1
mouse 420 385 0
wait 50
shot mixer.png
# The input and filter dialog: a release low in the mixer columns; OK closes it.
mouse 600 430 1
mouse 600 430 0
wait 50
shot filters.png
mouse 200 210 1
mouse 200 210 0
wait 50
mouse 420 385 2
mouse 420 385 0
# The sound device dialog: the panel's sound-settings field.
mouse 180 405 1
mouse 180 405 0
wait 50
shot devices.png
mouse 200 210 1
mouse 200 210 0
wait 50
# Help: two pages, each turned by a key.
key F1
wait 50
shot help1.png
key Space
wait 50
shot help2.png
key Space
wait 50
key 0x51
STEPS
cd "$WORK"
ZIRPEN_HOST=headless ZIRPEN_SCRIPT=steps.txt "$BUILD/zirpen" > /dev/null
cp start.png selection.png mixer.png filters.png devices.png help1.png help2.png "$OUT"/
echo "screenshots written to $OUT"
# The running transfers: traces and the oscilloscope.
sh "$ROOT/tools/transfer_screenshots.sh" "$BUILD"
