#!/usr/bin/env bash
# Starts the real program on a virtual display with the accessibility bus and checks what a
# screen reader is told of each mode screen with check_window.py. Exits 77 (skipped) when the
# display, the buses, xdotool or pyatspi are missing. Usage: check_window.sh LAVIOR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1

for tool in Xvfb dbus-launch xdpyinfo xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
[[ -x /usr/libexec/at-spi-bus-launcher ]] || { echo "skipped: at-spi-bus-launcher is missing"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: pyatspi is missing"; exit 77; }

exec "$here/with_accessibility_bus.sh" bash -c '
  "$1" & program_pid=$!
  /usr/bin/python3 "$2/check_window.py"; status=$?
  kill "$program_pid" 2>/dev/null; wait "$program_pid" 2>/dev/null
  exit "$status"' check "$program" "$here"
