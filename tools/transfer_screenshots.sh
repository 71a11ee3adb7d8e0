#!/bin/sh
# The screenshots of a running transfer, taken with the headless host while
# the samples go out (`at` steps): the big trace, the small trace, the big
# trace with the second trace, and the oscilloscope fed from a sample file.
#   sh tools/transfer_screenshots.sh BUILD_DIR   (tools/screenshots.sh runs it)
set -e
. "$(dirname "$0")/screenshot_work.sh"

# The run folder's configuration, with the second trace on or off and the
# microphone at unity gain.
ini() {
  sed -e "s/^Stereo=.*/Stereo=$1/" -e "s/^Micro-Volume=.*/Micro-Volume=15/" \
    "$ROOT/run/zirpen.ini" > "$WORK/zirpen.ini"
}

# Left Ctrl held until the transfer has stopped at a sweep start.
STOP='ctrl down
at 50
ctrl up
wait 50'

cat > "$WORK/traces.txt" <<STEPS
$LOAD
# Big trace (F3), the whole recording (Space).
key F3
wait 50
key Space
at 400
shot trace_big.png
$STOP
# Small trace (F2).
key F2
wait 50
key Space
at 400
shot trace_small.png
$STOP
key 0x51
STEPS

# The oscilloscope (o) on the input file, which plays from machine time 0.
cat > "$WORK/oscilloscope.txt" <<STEPS
key 0x6F
at 700
shot oscilloscope.png
$STOP
key 0x51
STEPS

cat > "$WORK/stereo.txt" <<STEPS
$LOAD
key F3
wait 50
key Space
at 400
shot trace_stereo.png
$STOP
key 0x51
STEPS

cd "$WORK"
ini no
ZIRPEN_HOST=headless ZIRPEN_SCRIPT=traces.txt "$BUILD/zirpen" > /dev/null
ZIRPEN_HOST=headless ZIRPEN_SCRIPT=oscilloscope.txt ZIRPEN_AUDIO_IN=samples/klang.voc \
  "$BUILD/zirpen" > /dev/null
ini yes
ZIRPEN_HOST=headless ZIRPEN_SCRIPT=stereo.txt "$BUILD/zirpen" > /dev/null
cp trace_big.png trace_small.png trace_stereo.png oscilloscope.png "$OUT"/
echo "transfer screenshots written to $OUT"
