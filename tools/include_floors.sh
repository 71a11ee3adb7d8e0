#!/bin/sh
# include_floors.sh [ROOT]: checks that every #include "folder/..." in the
# program's sources points down the stack of folders, never up or sideways:
#
#   machine <- store <- screen <- {files, sound, effects} <- {shell, launch} <- host
#
# A folder may include its own files and those of any floor below it. The
# folders on one floor (files, sound and effects; shell and launch) stay
# apart. tools/, bench/, fuzz/ and tests/ stand outside the program: they may
# include anything, and nothing of the program includes them. Subfolders
# count as their top folder (machine/vga is machine). Prints every include
# that breaks this as FILE:LINE and exits 1; exits 0 when there is none.
set -eu
root=${1:-$(dirname "$0")/..}
cd "$root"

find machine store screen files sound effects shell launch host tools bench fuzz tests \
    -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) 2>/dev/null | sort |
  xargs -r awk '
    BEGIN {
      floor["machine"] = 0; floor["store"] = 1; floor["screen"] = 2
      floor["files"] = 3; floor["sound"] = 3; floor["effects"] = 3
      floor["shell"] = 4; floor["launch"] = 4; floor["host"] = 5
      outside = 6
      floor["tools"] = outside; floor["bench"] = outside
      floor["fuzz"] = outside; floor["tests"] = outside
      bad = 0
    }
    FNR == 1 { split(FILENAME, parts, "/"); own = parts[1] }
    /^[ \t]*#[ \t]*include[ \t]*"[a-z_]+\// {
      target = $0
      sub(/^[^"]*"/, "", target)
      sub(/\/.*/, "", target)
      if (!(target in floor) || target == own) next
      if (floor[own] == outside) next
      if (floor[target] >= floor[own]) {
        where = (floor[target] > floor[own]) ? "above it" : "beside it"
        printf "%s:%d: %s includes %s, which is %s\n", FILENAME, FNR, own, target, where
        bad = 1
      }
    }
    END { exit bad }
  ' || exit 1
