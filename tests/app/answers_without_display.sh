#!/bin/bash
# Runs `lavior OPTION` with no display at all and the X11 platform forced, so that starting a
# window would fail: the program must answer, exit with 0, print nothing on standard error, and
# its first line must be the one expected.
# Usage: answers_without_display.sh <lavior> <option> <expected first line>
set -u
program="$1" option="$2" expected="$3"
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 10 "$program" "$option" >"$out" 2>"$err"
code=$?
cat "$out"
[ "$code" -eq 0 ] || { echo "exit code $code"; cat "$err"; exit 1; }
[ ! -s "$err" ] || { echo "standard error:"; cat "$err"; exit 1; }
first=$(head -1 "$out")
[ "$first" = "$expected" ] || { echo "first line \"$first\", expected \"$expected\""; exit 1; }
