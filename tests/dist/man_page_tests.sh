#!/bin/sh
# The manual page: man_page_tests.sh CASE SOURCE_DIR
#   renders      it renders without a single warning
#   complete     it names every environment variable the program reads and
#                every key of zirpen.ini, so a new one cannot go unmentioned
set -eu
case_name=$1
src=$2
page="$src/dist/zirpen.1"

fail() { echo "FAIL ($case_name): $*" >&2; exit 1; }

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zirpen-man-XXXXXX")
trap 'rm -rf "$tmp"' EXIT

case "$case_name" in
renders)
  LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" >"$tmp/out" 2>"$tmp/err" ||
    fail "man failed: $(cat "$tmp/err")"
  [ ! -s "$tmp/err" ] || fail "warnings: $(cat "$tmp/err")"
  [ -s "$tmp/out" ] || fail "nothing rendered"
  ;;
complete)
  LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$page" >"$tmp/text" 2>/dev/null
  # Variables: every "ZIRPEN_..." name in the program's sources.
  grep -rhoE '"ZIRPEN_[A-Z_]+"' "$src/machine" "$src/host" "$src/launch" "$src/shell" \
    "$src/store" "$src/sound" "$src/screen" "$src/effects" | tr -d '"' | sort -u >"$tmp/vars"
  # Keys: every key the configuration reader looks up.
  grep -rhoE '(search|find_word|read_switch|read_int|read_unsigned)\(stream, "[^"]+"' \
    "$src/shell" | sed 's/.*"\(.*\)"/\1/' | sort -u >"$tmp/keys"
  [ "$(wc -l <"$tmp/vars")" -ge 5 ] || fail "found too few variables in the sources"
  [ "$(wc -l <"$tmp/keys")" -ge 20 ] || fail "found too few configuration keys in the sources"
  missing=""
  while read -r name; do
    grep -qF "$name" "$tmp/text" || missing="$missing $name"
  done <"$tmp/vars"
  while read -r key; do
    grep -qF "$key=" "$tmp/text" || missing="$missing $key="
  done <"$tmp/keys"
  [ -z "$missing" ] || fail "not in the manual page:$missing"
  ;;
*)
  fail "unknown case"
  ;;
esac
echo "ok: $case_name"
