#!/bin/sh
# The Debian package: package_test.sh BUILD_DIR
# Packs the build as `make package` does (cpack, DEB generator) into a
# temporary folder and reads the package back: its run-time dependencies as
# dpkg-shlibdeps found them, the maintainer, and the files under /usr; then
# Debian's own checker, lintian, must report no error and no warning.
set -eu
build=$1

fail() { echo "FAIL (package): $*" >&2; exit 1; }

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zirpen-package-XXXXXX")
trap 'rm -rf "$tmp"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$tmp/cpack.log")"
set -- "$tmp"/zirpen_*.deb
[ $# = 1 ] && [ -f "$1" ] || fail "no single zirpen_*.deb in $(ls "$tmp")"
deb=$1

dpkg-deb --info "$deb" >"$tmp/info"
dpkg-deb --field "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' >"$tmp/depends"
for lib in libc6 libstdc++6 libsdl2-2.0-0 libsndfile1 libpng16-16; do
  grep -qx "$lib" "$tmp/depends" || fail "Depends lacks $lib: $(dpkg-deb --field "$deb" Depends)"
done
[ "$(dpkg-deb --field "$deb" Package)" = zirpen ] || fail "package name"
dpkg-deb --field "$deb" Maintainer | grep -q '^.* <.*@.*>$' || fail "no maintainer"
[ "$(dpkg-deb --field "$deb" Section)" = sound ] || fail "section"

dpkg-deb --contents "$deb" | awk '{print $6}' >"$tmp/contents"
for f in ./usr/bin/zirpen ./usr/share/zirpen/zirpen.ini ./usr/share/zirpen/zirpen.000 \
         ./usr/share/zirpen/zirpen.001 ./usr/share/zirpen/zirpen.002 \
         ./usr/share/zirpen/samples/zirpen.voc ./usr/share/zirpen/samples/vogel.voc \
         ./usr/share/zirpen/samples/klang.voc ./usr/share/man/man1/zirpen.1.gz \
         ./usr/share/applications/zirpen.desktop \
         ./usr/share/icons/hicolor/48x48/apps/zirpen.png \
         ./usr/share/icons/hicolor/64x64/apps/zirpen.png \
         ./usr/share/icons/hicolor/128x128/apps/zirpen.png \
         ./usr/share/doc/zirpen/copyright ./usr/share/doc/zirpen/changelog.Debian.gz; do
  grep -qxF "$f" "$tmp/contents" || fail "$f not in the package"
done
# Nothing but the program's files: no tests, tools or build leftovers.
if grep -v -e '/$' "$tmp/contents" | grep -v -e '^\./usr/bin/zirpen$' -e '^\./usr/share/zirpen/' \
     -e '^\./usr/share/man/man1/zirpen\.1\.gz$' -e '^\./usr/share/applications/zirpen\.desktop$' \
     -e '^\./usr/share/icons/hicolor/[0-9x]*/apps/zirpen\.png$' \
     -e '^\./usr/share/doc/zirpen/copyright$' -e '^\./usr/share/doc/zirpen/changelog\.Debian\.gz$' \
     -e '^\./usr/share/lintian/overrides/zirpen$' \
     >"$tmp/extra"; then
  fail "unexpected files: $(cat "$tmp/extra")"
fi

# The change log names the package's version.
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/zirpen/changelog.Debian.gz | gzip -dc |
  head -n 1 | grep -qF "zirpen ($(dpkg-deb --field "$deb" Version))" ||
  fail "the change log does not start with version $(dpkg-deb --field "$deb" Version)"

command -v lintian >/dev/null || fail "lintian is not installed (tools/setup.sh installs it)"
# Every tag it reports at warning level or above fails; the overrides the
# package ships (dist/lintian-overrides) say why a tag does not apply.
lintian --fail-on error,warning "$deb" >"$tmp/lintian" 2>&1 ||
  fail "lintian: $(grep -v 'running with root privileges' "$tmp/lintian")"
echo "ok: package $(basename "$deb")"
