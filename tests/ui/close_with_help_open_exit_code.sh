#!/bin/bash
# Starts the program on the current X display, waits for the title screen to end, opens help
# from the menu and then closes the main window as a user would: the program must end with
# exit code 0 although the help viewer was open.
# Usage: close_with_help_open_exit_code.sh <lavior> <send_close_request>
set -u
program="$1"
send_close_request="$2"
"$program" &
pid=$!
fail() {
  echo "$1"
  kill "$pid" 2>/dev/null
  exit 1
}
window=$(timeout 20 xdotool search --sync --name "Программа тепловых расчетов" | head -1)
[ -n "$window" ] || fail "the main window did not appear"
sleep 9  # the title screen lasts 8000 ms
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 190)) $((Y + 208)) sleep 0.3 click 1  # "Методические указания"
viewer=$(timeout 10 xdotool search --sync --name "методические указания" | head -1)
[ -n "$viewer" ] || fail "the help viewer did not open"
"$send_close_request" "$window"
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end after its window was closed"
wait "$pid"
code=$?
echo "exit code $code"
[ "$code" -eq 0 ]
