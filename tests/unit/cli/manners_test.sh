#!/usr/bin/env bash
# A program's command-line manners: --help (or -h) prints the usage on stdout with status 0, also
# beside a mistake; --version prints "NAME VERSION"; an unknown option, a stray argument, a missing
# value and a bad value each give one line "NAME: ..." on stderr, nothing on stdout, status 2.
#   manners_test.sh PROGRAM NAME VERSION BAD-VALUE-ARGUMENTS...
set -u
program="$1" name="$2" version="$3"
shift 3
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
err="$(mktemp)"
trap 'rm -f "$err"' EXIT

for asks in "--help" "-h" "--no-such-option --help"; do
  # shellcheck disable=SC2086
  out=$("$program" $asks 2>"$err")
  rc=$?
  [ $rc -eq 0 ] || fail "$asks: status $rc"
  [ ! -s "$err" ] || fail "$asks: stderr: $(cat "$err")"
  [ "$(head -1 <<<"$out" | cut -d' ' -f1-2)" = "Usage: $name" ] || fail "$asks: $(head -1 <<<"$out")"
  for part in "Options:" "  --help " "  --version " "Example"; do
    grep -q -e "$part" <<<"$out" || fail "$asks: the usage lacks '$part'"
  done
  [ "$(awk '{ if (length($0) > 79) print }' <<<"$out")" = "" ] || fail "$asks: lines over 79"
done

out=$("$program" --version 2>"$err")
rc=$?
[ $rc -eq 0 ] && [ "$out" = "$name $version" ] && [ ! -s "$err" ] ||
  fail "--version: status $rc, '$out', stderr '$(cat "$err")'"

for refused in "--no-such-option" "stray" "--help=1" "$*" "$* --utc-offset"; do
  # shellcheck disable=SC2086
  out=$("$program" $refused 2>"$err")
  rc=$?
  [ $rc -eq 2 ] || fail "$refused: status $rc"
  [ -z "$out" ] || fail "$refused: stdout: $out"
  [ "$(wc -l <"$err")" -eq 1 ] && grep -q "^$name: " "$err" ||
    fail "$refused: stderr: $(cat "$err")"
done

[ $failures -eq 0 ] && echo "$name: command-line manners pass"
exit $((failures > 0))
