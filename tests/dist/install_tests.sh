#!/bin/sh
# The installed program, end to end:
#   install_tests.sh CASE INSTALLED BUILD_EXE VERSION
#   CASE       one of the cases below
#   INSTALLED  a prefix the build was installed into (cmake --install); each
#              case works on its own copy at another path, so every case also
#              shows that an installation works wherever it is moved
#   BUILD_EXE  the editor as built, not installed
#   VERSION    the Linux edition's version that --version names
# Every start is headless, with a fresh home folder and nothing else of the
# caller's environment but PATH.
set -eu

case_name=$1
installed=$2
build_exe=$3
version=$4

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zirpen-install-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
cp -a "$installed" "$tmp/prefix"
zirpen="$tmp/prefix/bin/zirpen"
defaults="$tmp/prefix/share/zirpen"
home="$tmp/home"
start="$tmp/start"
mkdir -p "$home" "$start"
user="$home/.local/share/zirpen"

fail() {
  echo "FAIL ($case_name): $*" >&2
  for f in out err; do
    if [ -s "$tmp/$f" ]; then echo "--- std$f:" >&2; cat "$tmp/$f" >&2; fi
  done
  exit 1
}

# start [VAR=VALUE ...] -- [ARGS ...]: runs the installed editor in $start on
# the script in $start/steps.txt (written by the case); exit code in $rc,
# output in $tmp/out and $tmp/err.
start() {
  set -- env -i PATH="$PATH" HOME="$home" ZIRPEN_HOST=headless ZIRPEN_SCRIPT=steps.txt "$@"
  rc=0
  (cd "$start" && "$@" >"$tmp/out" 2>"$tmp/err") || rc=$?
}
with_args() { start "$zirpen" "$@"; }

expect_rc() { [ "$rc" = "$1" ] || fail "exit code $rc, expected $1"; }
expect_out_line() { grep -qxF "$1" "$tmp/out" || fail "no line '$1' on standard output"; }
expect_err() { [ "$(cat "$tmp/err")" = "$1" ] || fail "standard error is not '$1'"; }
expect_empty() { [ ! -s "$1" ] || fail "$1 is not empty"; }
expect_same() { cmp -s "$1" "$2" || fail "$2 differs from $1"; }
expect_missing() { [ ! -e "$1" ] || fail "$1 should not exist"; }

quit_script() { printf 'type Q\n' >"$start/steps.txt"; }
quit_line="ZIRPEN V1.81 ordnungsgemäß verlassen."

# Every default is in the user's folder, byte for byte.
expect_defaults_in() {
  for f in zirpen.ini zirpen.000 zirpen.001 zirpen.002 samples/zirpen.voc samples/vogel.voc \
           samples/klang.voc samples/README.md; do
    expect_same "$defaults/$f" "$1/$f"
  done
}

case "$case_name" in
layout)
  # What the installation holds, and nothing of the place it was made for.
  for f in bin/zirpen share/zirpen/zirpen.ini share/zirpen/zirpen.000 share/zirpen/zirpen.001 \
           share/zirpen/zirpen.002 share/zirpen/samples/zirpen.voc share/man/man1/zirpen.1.gz \
           share/applications/zirpen.desktop; do
    [ -s "$tmp/prefix/$f" ] || fail "$f not installed"
  done
  [ -x "$zirpen" ] || fail "bin/zirpen is not executable"
  for size in 48 64 128; do
    icon="$tmp/prefix/share/icons/hicolor/${size}x${size}/apps/zirpen.png"
    file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "icon $icon"
  done
  out=$(desktop-file-validate "$tmp/prefix/share/applications/zirpen.desktop" 2>&1) ||
    fail "desktop-file-validate failed: $out"
  [ -z "$out" ] || fail "desktop-file-validate: $out"
  LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$tmp/prefix/share/man/man1/zirpen.1.gz" \
    >"$tmp/out" 2>"$tmp/err" || fail "man failed"
  expect_empty "$tmp/err"
  for f in share/applications/zirpen.desktop; do
    if grep -qF "$installed" "$tmp/prefix/$f"; then fail "$f names the install prefix"; fi
  done
  if gzip -dc "$tmp/prefix/share/man/man1/zirpen.1.gz" | grep -qF "$installed"; then
    fail "the manual page names the install prefix"
  fi
  ;;

first_start)
  quit_script
  with_args
  expect_rc 0
  expect_out_line "$quit_line"
  expect_defaults_in "$user"
  # New folders are the user's alone; the start folder stays as it was.
  [ "$(stat -c %a "$home/.local")" = 700 ] || fail "~/.local is not private"
  [ "$(stat -c %a "$user")" = 700 ] || fail "the working folder is not private"
  [ "$(ls "$start")" = steps.txt ] || fail "files left in the start folder: $(ls "$start")"
  ;;

second_start)
  quit_script
  with_args
  expect_rc 0
  # The user's own settings are read and kept; a removed default comes back.
  sed -i 's/^Set-Vol=.*/Set-Vol=auto/' "$user/zirpen.ini"
  cp "$user/zirpen.ini" "$tmp/changed.ini"
  rm "$user/samples/klang.voc"
  with_args
  expect_rc 0
  expect_out_line "Set-Vol=auto"
  expect_same "$tmp/changed.ini" "$user/zirpen.ini"
  expect_same "$defaults/samples/klang.voc" "$user/samples/klang.voc"
  ;;

own_ini)
  # A folder with its own zirpen.ini is the working folder, as it always was.
  sed 's/^Oszi=.*/Oszi=falsch/' "$defaults/zirpen.ini" >"$start/zirpen.ini"
  quit_script
  with_args
  expect_rc 2
  expect_out_line "Angabe 'falsch' als Oszi-Wert falsch (muss aus,klein oder groß sein)."
  expect_missing "$home/.local"
  ;;

xdg)
  quit_script
  start XDG_DATA_HOME="$tmp/data" "$zirpen"
  expect_rc 0
  expect_defaults_in "$tmp/data/zirpen"
  expect_missing "$home/.local"
  # Relative and empty values are ignored.
  for value in data ./data ""; do
    rm -rf "$home/.local"
    start XDG_DATA_HOME="$value" "$zirpen"
    expect_rc 0
    expect_defaults_in "$user"
    expect_missing "$start/data"
  done
  ;;

unwritable)
  # A folder under a regular file cannot be made, whoever runs the test.
  echo "a file" >"$tmp/plain"
  quit_script
  start XDG_DATA_HOME="$tmp/plain/data" "$zirpen"
  expect_rc 1
  expect_err "Arbeitsordner $tmp/plain/data/zirpen kann nicht angelegt werden, Programmabbruch !"
  expect_empty "$tmp/out"
  home="$tmp/plain/home"
  with_args
  expect_rc 1
  expect_err "Arbeitsordner $tmp/plain/home/.local/share/zirpen kann nicht angelegt werden, Programmabbruch !"
  ;;

options)
  # Answered before any host, machine or folder: an unknown host does not
  # matter and no folder is made.
  with_args --help
  expect_rc 0
  head -n 1 "$tmp/out" | grep -qxF "Aufruf: zirpen [DATEI]" || fail "usage text"
  expect_empty "$tmp/err"
  start ZIRPEN_HOST=nirgends "$zirpen" --version
  expect_rc 0
  [ "$(cat "$tmp/out")" = "ZIRPEN V1.81 für Linux, Version $version" ] ||
    fail "version text"
  expect_empty "$tmp/err"
  with_args --hilfe
  expect_rc 64
  expect_err "zirpen: unbekannte Option '--hilfe' (zirpen --help zeigt den Aufruf)"
  expect_empty "$tmp/out"
  with_args a.voc b.voc
  expect_rc 64
  expect_missing "$home/.local"
  ;;

start_folder_paths)
  # Names given by the user count from the folder the editor was started in,
  # although it works in the per-user folder.
  cp "$defaults/samples/vogel.voc" "$start/take.voc"
  mkdir "$start/runs"
  printf 'shot runs/screen.png\ntext runs/screen.txt\ntype Q\n' >"$start/runs/steps.txt"
  start ZIRPEN_SCRIPT=runs/steps.txt ZIRPEN_AUDIO_OUT=runs/out.wav ZIRPEN_PORT_LOG=runs/ports.log \
    "$zirpen" take.voc
  expect_rc 0
  for f in screen.png screen.txt out.wav ports.log; do
    [ -s "$start/runs/$f" ] || fail "runs/$f not written in the start folder"
    expect_missing "$user/runs/$f"
  done
  if grep -qF "Kann nicht laden" "$start/runs/screen.txt"; then fail "take.voc was not loaded"; fi
  # The same check sees a file that is not there.
  start ZIRPEN_SCRIPT=runs/steps.txt "$zirpen" fehlt.voc
  expect_rc 0
  grep -qF "Kann nicht laden" "$start/runs/screen.txt" || fail "a missing file went unnoticed"
  ;;

uninstalled)
  # The build in its source tree stays in the current folder, as always.
  quit_script
  start "$build_exe"
  expect_rc 1
  expect_out_line "ZIRPEN.INI kann nicht geöffnet werden, Programmabbruch !"
  expect_missing "$home/.local"
  ;;

*)
  fail "unknown case"
  ;;
esac
echo "ok: $case_name"
