#!/bin/sh
# Measures the sample rates a playback gets on the machine's bus: for each
# rate, the editor (headless) loads a 60000-sample recording and plays it
# whole with Space, once through the card with the big trace and once
# through the D/A port without trace, with a port log (ZIRPEN_PORT_LOG).
# Prints one table row per rate: the period, and for each route the mean
# spacing outside the back-to-back runs before the counter's reloads
# ("spaced", in ticks and Hz) and the rate over the whole playback
# ("average"), as in the README's table.
#
#   tools/rate_table.sh [BUILD_FOLDER]        (default: build)
#   ZIRPEN_RATES="8000 12000"                  other rates
#
# A gap counts as spaced when it is at least half the period; the runs
# before a reload go back to back in a few ticks each.
set -eu

build=${1:-build}
editor="$build/zirpen"
[ -x "$editor" ] || { echo "rate_table: $editor is missing; build it first" >&2; exit 2; }
editor=$(cd "$(dirname "$editor")" && pwd)/zirpen
here=$(cd "$(dirname "$0")/.." && pwd)
rates=${ZIRPEN_RATES:-8000 11025 12000 22050 44100}
samples=60000

work=$(mktemp -d "${TMPDIR:-/tmp}/zirpen-rates-XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM
# A recording that sweeps the whole range, so the trace uses every row.
LC_ALL=C awk -v n="$samples" 'BEGIN { for (i = 0; i < n; ++i) printf "%c", 1 + (i * 7) % 255 }' \
  >"$work/take.raw"

# Plays the recording at a rate through a device with a trace setting and
# prints "period spaced_ticks average_hz" from the port log.
measure() {
  rate=$1 device=$2 oszi=$3
  dir="$work/$rate-$oszi"
  mkdir -p "$dir"
  cp "$here"/run/zirpen.00? "$work/take.raw" "$dir/"
  printf 'EditSize=%s\nBufferSize=1000\nSampleRate=%s\nFileMask=*.raw\nOszi=%s\nINSoundCard=none\nOUTSoundCard=%s\nOUTPortAdress=300\n' \
    $((samples + 1000)) "$rate" "$oszi" "$device" >"$dir/zirpen.ini"
  # Load take.raw as a new recording, play it whole, quit well after its end.
  printf 'key Shift-F10\nwait 50\nkey Enter\nwait 50\nkey Enter\nwait 50\nkey Space\nat %s\ntype Q\n' \
    $((samples * 1000 / rate * 2 + 3000)) >"$dir/script"
  (cd "$dir" && ZIRPEN_HOST=headless ZIRPEN_SCRIPT=script ZIRPEN_PORT_LOG=port.log \
    "$editor" >/dev/null 2>"$dir/err") || { echo "rate_table: run failed" >&2; cat "$dir/err" >&2; exit 1; }
  awk -v card="$([ "$device" = D/A ] && echo 0 || echo 1)" -v rate="$rate" '
    # The playback: from the interrupt mask 0xfd to 0x00.
    $2 == "w" && $3 == "0x21" && $4 == "0xfd" { on = 1; next }
    $2 == "w" && $3 == "0x21" && $4 == "0x0" { on = 0; next }
    !on || $2 != "w" { next }
    # Through the card a sample is the command 0x10 and the byte after it.
    card && $3 == "0x22c" {
      if (command) { t[n++] = tick; command = 0 } else { command = ($4 == "0x10"); tick = $1 }
      next
    }
    !card && $3 == "0x300" { t[n++] = $1 }
    END {
      period = int(1180000 / rate)
      for (i = 1; i < n; ++i) {
        gap = t[i] - t[i - 1]
        if (gap * 2 >= period) { spaced += gap; count += 1 }
      }
      printf "%d %d %.2f %.0f\n", n, period, spaced / count, (n - 1) * 1193182 / (t[n - 1] - t[0])
    }' "$dir/port.log"
}

echo "| Rate set | Period (ticks) | Card, big trace: spaced | average | D/A port, no trace: spaced | average |"
echo "|---|---|---|---|---|---|"
for rate in $rates; do
  set -- $(measure "$rate" SoundBlasterPro gross)
  [ "$1" = "$samples" ] || echo "rate_table: $1 card samples at $rate" >&2
  period=$2 card_spaced=$3 card_average=$4
  set -- $(measure "$rate" D/A aus)
  [ "$1" = "$samples" ] || echo "rate_table: $1 D/A samples at $rate" >&2
  awk -v r="$rate" -v p="$period" -v cs="$card_spaced" -v ca="$card_average" -v ds="$3" -v da="$4" \
    'BEGIN { printf "| %s | %s | %s ticks = %.0f Hz | %s Hz | %s ticks = %.0f Hz | %s Hz |\n", r, p, cs, 1193182 / cs, ca, ds, 1193182 / ds, da }'
done
