#!/usr/bin/env bash
# Makes the Debian package of build folder BUILD into OUT, as scripts/package does, and checks it:
# no lintian error, the files it installs, the Depends beyond the linked libraries, and the desktop
# entry, the software-centre description and the manual pages through their own checkers.
set -u
build="$1" out="$2"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

rm -rf "$out"
mkdir -p "$out"
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  exit 1
fi
deb=$(ls "$out"/*.deb)
echo "package: $deb"

id=io.github.tesmira.Tesmira
root="$out/root"
dpkg -x "$deb" "$root"
for file in usr/bin/tesmira usr/bin/tesmira-sun usr/bin/tesmira-face \
  usr/share/tesmira/Help.htm usr/share/tesmira/Гонг.wav \
  "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
  "usr/share/icons/hicolor/scalable/apps/$id.svg" "usr/share/icons/hicolor/16x16/apps/$id.png" \
  "usr/share/icons/hicolor/256x256/apps/$id.png" \
  usr/share/man/man1/tesmira.1.gz usr/share/man/man1/tesmira-sun.1.gz \
  usr/share/man/man1/tesmira-face.1.gz \
  usr/share/doc/tesmira/copyright usr/share/doc/tesmira/changelog.gz; do
  [ -f "$root/$file" ] || fail "the package lacks /$file"
done
# Nothing of the build tree: no tests, benchmarks or build-time tools.
extra=$(cd "$root/usr/bin" && ls | grep -v -x -e tesmira -e tesmira-sun -e tesmira-face)
[ -z "$extra" ] || fail "programs that do not belong in the package: $extra"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libpulse0 libqt6svg6 qt6-translations-l10n tzdata \
  fonts-liberation; do
  grep -q -E "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
# One clock per session needs no network library.
! grep -q libqt6network6 <<<"$depends" || fail "Depends holds libqt6network6: $depends"
# The sound library is opened on the first sound, not loaded at start.
! readelf -d "$root/usr/bin/tesmira" | grep -q libpulse || fail "tesmira links libpulse"

desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
for page in "$root"/usr/share/man/man1/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done

lintian --tag-display-limit 0 "$deb" >"$out/lintian.log" 2>&1
cat "$out/lintian.log"
! grep -q '^E: ' "$out/lintian.log" || fail "lintian reports errors"

[ $failures -eq 0 ] && echo "package checks: all pass"
exit $((failures > 0))
