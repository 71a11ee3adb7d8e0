#!/bin/sh
# The include check (tools/include_floors.sh): include_floors_test.sh SOURCE_DIR
# Passes on the repository itself, and on small trees of its own finds each
# kind of wrong include and lets each kind of right one pass.
set -eu
src=$1
check="$src/tools/include_floors.sh"

fail() { echo "FAIL (include floors): $*" >&2; exit 1; }

out=$(sh "$check" "$src" 2>&1) || fail "the repository: $out"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zirpen-floors-XXXXXX")
trap 'rm -rf "$tmp"' EXIT

# tree FILE INCLUDE: a tree holding one file that includes one header.
tree() {
  rm -rf "$tmp/tree" && mkdir -p "$tmp/tree/$(dirname "$1")"
  printf '// a file\n#include <cstdint>\n  #include "%s"\n' "$2" >"$tmp/tree/$1"
}

# Each line: expected result, the including file, the included header.
while read -r want file header; do
  tree "$file" "$header"
  if out=$(sh "$check" "$tmp/tree" 2>&1); then got=pass; else got=fail; fi
  [ "$got" = "$want" ] || fail "$file including $header: $got, expected $want ($out)"
  if [ "$want" = fail ]; then
    echo "$out" | grep -q "^$file:3: " || fail "$file including $header: not named: $out"
  fi
done <<'CASES'
fail store/buffers.cpp screen/draw.h
fail machine/vga/vga.cpp store/settings.h
fail screen/panel.cpp files/voc_load.h
fail sound/playback.cpp effects/fades.h
fail files/voc_load.cpp sound/sample_clock.h
fail shell/startup.cpp launch/launch.h
fail shell/startup.cpp host/run.h
fail host/run.cpp tests/machine/fake_host.h
fail machine/pc.cpp tools/pcxmake/quiet_host.h
pass store/buffers.cpp store/settings.h
pass store/buffers.cpp machine/pc.h
pass sound/playback.cpp screen/draw.h
pass effects/fades.cpp store/fill.h
pass shell/startup.cpp files/file_commands.h
pass host/zirpen_main.cpp launch/launch.h
pass host/sdl/sdl_host.cpp machine/pc.h
pass tests/files/voc_load_test.cpp files/voc_load.h
pass tools/clock_check/clock_check_main.cpp host/run.h
pass fuzz/config_fuzz.cpp shell/config.h
CASES
echo "include floors: all cases as expected"
