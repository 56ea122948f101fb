#!/usr/bin/env bash
# tesmira-sun's interface: the table it prints, and one stderr line with exit 2 for bad input.
set -u
sun="$1"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

out=$("$sun" --lat 51.5 --lon 0 --utc-offset 0 --date 2024-03-20)
expected="date,status,sunrise,sunset,noon,midnight"
[ "$(echo "$out" | head -1)" = "$expected" ] || fail "header: $(echo "$out" | head -1)"
row=$(echo "$out" | sed -n 2p)
IFS=, read -r d status rise set noon midnight <<<"$row"
secs() { IFS=: read -r h m s <<<"$1"; echo $((10#$h * 3600 + 10#$m * 60 + 10#$s)); }
within() { local diff=$(($(secs "$1") - $2)); [ "${diff#-}" -le 30 ]; }
[ "$d,$status" = "2024-03-20,1" ] || fail "date/status: $row"
within "$rise" $((6 * 3600 + 1 * 60 + 44)) || fail "London sunrise $rise"
within "$set" $((18 * 3600 + 13 * 60 + 53)) || fail "London sunset $set"

rows=$("$sun" --lat 69.65 --lon 18.97 --utc-offset 2 --date 2024-06-20 --days 3 --horizon centre | tail -n +2)
[ "$(echo "$rows" | wc -l)" -eq 3 ] || fail "three days: $rows"
[ "$(echo "$rows" | cut -d, -f1,2 | tr '\n' ' ')" = "2024-06-20,-2 2024-06-21,-2 2024-06-22,-2 " ] ||
  fail "polar day rows: $rows"

bad_inputs=(
  "--lat 90 --lon 0 --utc-offset 0"
  "--lat 10 --lon 181 --utc-offset 0"
  "--lat 10 --lon 0 --utc-offset 15"
  "--lat 10 --lon 0 --utc-offset 0 --date 2023-02-29"
  "--lat 10 --lon 0 --utc-offset 0 --date 2023-2-1"
  "--lat 10 --lon 0 --utc-offset 0 --days 0"
  "--lat 10 --lon 0 --utc-offset 0 --days 36601"
  "--lat 10 --lon 0 --utc-offset 0 --horizon edge"
  "--lat north --lon 0 --utc-offset 0"
  "--lat 10 --lon 0"
  "--lat 10 --lon 0 --utc-offset 0 --verbose 1"
  "--lat 10 --lon 0 --utc-offset"
)
for args in "${bad_inputs[@]}"; do
  # shellcheck disable=SC2086
  stdout=$("$sun" $args 2>/tmp/tesmira-sun-err.$$)
  rc=$?
  err=$(cat /tmp/tesmira-sun-err.$$)
  [ $rc -eq 2 ] || fail "exit $rc for: $args"
  [ -z "$stdout" ] || fail "stdout not empty for: $args"
  [ -n "$err" ] || fail "no message for: $args"
done
rm -f /tmp/tesmira-sun-err.$$
[ $failures -eq 0 ] && echo "tesmira-sun interface: all cases pass"
exit $((failures > 0))
