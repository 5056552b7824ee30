#!/bin/bash
# Starts the program on the current X display, asks its main window to close as a user would and
# checks that the program then ends with exit code 0.
# Usage: close_window_exit_code.sh <lavior> <send_close_request>
set -u
program="$1"
send_close_request="$2"
"$program" &
pid=$!
window=$(timeout 20 xdotool search --sync --name "Программа тепловых расчетов" | head -1)
if [ -z "$window" ]; then
  echo "the main window did not appear"
  kill "$pid" 2>/dev/null
  exit 1
fi
"$send_close_request" "$window"
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the program did not end after its window was closed"
  kill "$pid"
  exit 1
fi
wait "$pid"
code=$?
echo "exit code $code"
[ "$code" -eq 0 ]
