#!/usr/bin/env bash
# tesmira-face's interface: one stderr line and exit 2 for bad input; otherwise the window as a
# 379x658 PNG with alpha, drawn with no display and without touching any settings file.
set -u
face="$1"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" \
    XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime" "$face" "$@"
}

good=(--at 2024-06-21T12:00:00 --lat 55.75 --lon 37.5833 --utc-offset 3)
bad_inputs=(
  "--lat 55.75 --lon 37.58 --utc-offset 3 --out $work/x.png"
  "--at 2024-06-21T12:00:00 --lon 37.58 --utc-offset 3 --out $work/x.png"
  "--at 2024-06-21T12:00:00 --lat 55.75 --lon 37.58 --utc-offset 3"
  "--at 2024-06-21 --lat 55.75 --lon 37.58 --utc-offset 3 --out $work/x.png"
  "--at 2023-02-29T12:00:00 --lat 55.75 --lon 37.58 --utc-offset 3 --out $work/x.png"
  "--at 2024-06-21T24:00:00 --lat 55.75 --lon 37.58 --utc-offset 3 --out $work/x.png"
  "--at 2024-06-21T12:00:00 --lat 90 --lon 37.58 --utc-offset 3 --out $work/x.png"
  "--at 2024-06-21T12:00:00 --lat 55.75 --lon -180 --utc-offset 3 --out $work/x.png"
  "--at 2024-06-21T12:00:00 --lat north --lon 37.58 --utc-offset 3 --out $work/x.png"
  "--at 2024-06-21T12:00:00 --lat 55.75 --lon 37.58 --utc-offset 15 --out $work/x.png"
  "--at 2024-06-21T12:00:00 --lat 55.75 --lon 37.58 --utc-offset 3 --mode 3 --out $work/x.png"
  "--at 2024-06-21T12:00:00 --lat 55.75 --lon 37.58 --utc-offset 3 --hours solar --out $work/x.png"
  "--at 2024-06-21T12:00:00 --lat 55.75 --lon 37.58 --utc-offset 3 --horizon edge --out $work/x.png"
  "--at 2024-06-21T12:00:00 --lat 55.75 --lon 37.58 --utc-offset 3 --size 2 --out $work/x.png"
  "--at 2024-06-21T12:00:00 --lat 55.75 --lon 37.58 --utc-offset 3 --out"
  "--at 2024-06-21T12:00:00 --lat 55.75 --lon 37.58 --utc-offset 3 extra --out $work/x.png"
)
for args in "${bad_inputs[@]}"; do
  # shellcheck disable=SC2086
  stdout=$(run $args 2>"$work/err")
  rc=$?
  [ $rc -eq 2 ] || fail "exit $rc for: $args"
  [ -z "$stdout" ] || fail "stdout not empty for: $args"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "not one line on stderr for: $args: $(cat "$work/err")"
  grep -q '^tesmira-face: ' "$work/err" || fail "message not named for: $args"
done
[ ! -e "$work/x.png" ] || fail "bad input wrote a picture"

for mode in 0 1 2; do
  out="$work/face$mode.png"
  run "${good[@]}" --mode "$mode" --hours constant --horizon centre --seconds --out "$out" ||
    fail "exit $? for mode $mode"
  info=$(identify -format '%w %h %[channels]' "$out" 2>&1)
  [ "$info" = "379 658 srgba" ] || fail "mode $mode: size and channels: $info"
  for corner in 0,0 378,0 0,657 378,657; do
    alpha=$(convert "$out" -format "%[fx:p{$corner}.a]" info:)
    [ "$alpha" = "0" ] || fail "mode $mode: corner $corner has alpha $alpha"
  done
  # The centre disc is opaque.
  alpha=$(convert "$out" -format '%[fx:p{189,230}.a]' info:)
  [ "$alpha" = "1" ] || fail "mode $mode: centre disc has alpha $alpha"
done
cmp -s "$work/face0.png" "$work/face2.png" && fail "modes 0 and 2 look the same"
[ -z "$(find "$work/home" -type f)" ] || fail "files written under HOME: $(find "$work/home" -type f)"

[ $failures -eq 0 ] && echo "tesmira-face interface: all cases pass"
exit $((failures > 0))
