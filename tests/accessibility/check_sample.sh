#!/usr/bin/env bash
# Starts the sample window on a virtual display with the accessibility bus and checks it with
# check_sample.py. Exits 77 (skipped) when the display, the buses or pyatspi are missing.
# Usage: check_sample.sh SAMPLE_PROGRAM
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sample=$1

for tool in Xvfb dbus-launch xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
[[ -x /usr/libexec/at-spi-bus-launcher ]] || { echo "skipped: at-spi-bus-launcher is missing"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: pyatspi is missing"; exit 77; }

exec "$here/with_accessibility_bus.sh" bash -c '
  "$1" & sample_pid=$!
  /usr/bin/python3 "$2/check_sample.py"; status=$?
  kill "$sample_pid" 2>/dev/null; wait "$sample_pid" 2>/dev/null
  exit "$status"' check "$sample" "$here"
