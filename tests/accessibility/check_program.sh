#!/usr/bin/env bash
# Starts a program on a virtual display with the accessibility bus and checks what a screen
# reader is told of it with one of the check scripts beside this one. Exits 77 (skipped) when the
# display, the buses, xdotool or pyatspi are missing.
# Usage: check_program.sh PROGRAM CHECK_SCRIPT (check_window.py for the real window,
# check_sample.py for the sample window of the toolkit's controls)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
check=$2

for tool in Xvfb dbus-launch xdpyinfo xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
[[ -x /usr/libexec/at-spi-bus-launcher ]] || { echo "skipped: at-spi-bus-launcher is missing"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: pyatspi is missing"; exit 77; }

exec "$here/with_accessibility_bus.sh" bash -c '
  "$1" & program_pid=$!
  /usr/bin/python3 "$2/$3"; status=$?
  kill "$program_pid" 2>/dev/null; wait "$program_pid" 2>/dev/null
  exit "$status"' check "$program" "$here" "$check"
