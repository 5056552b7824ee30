#!/bin/bash
# The real program on the current X display, as the window manager sees it: the main window and
# the help viewer carry their titles exactly, with nothing appended, and the help viewer's print
# button opens Qt's print dialog in Russian.
# Usage: window_titles.sh <lavior>
set -u
program="$1"
"$program" &
pid=$!
fail() {
  echo "$1"
  kill "$pid" 2>/dev/null
  exit 1
}
expect_title() {
  local window="$1" expected="$2" actual
  actual=$(xdotool getwindowname "$window")
  [ "$actual" = "$expected" ] || fail "window title \"$actual\", expected \"$expected\""
  echo "title \"$actual\""
}
window=$(timeout 20 xdotool search --sync --name "Программа тепловых расчетов" | head -1)
[ -n "$window" ] || fail "the main window did not appear"
expect_title "$window" "Программа тепловых расчетов"
# The title screen lasts 8000 ms and a click on it does nothing: click the menu's "Методические
# указания" until the help viewer opens, for at most 20 s.
eval "$(xdotool getwindowgeometry --shell "$window")"
viewer=""
for _ in $(seq 40); do
  xdotool mousemove $((X + 190)) $((Y + 208)) click 1
  viewer=$(timeout 0.5 xdotool search --sync --name "методические указания" | head -1)
  [ -n "$viewer" ] && break
done
[ -n "$viewer" ] || fail "the help viewer did not open"
expect_title "$viewer" "Лавиор — методические указания"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$viewer")"
# The print button is the third button of the viewer's tool row, left to right.
xdotool mousemove $((X + 155)) $((Y + 21)) sleep 0.3 click 1
dialog=$(timeout 10 xdotool search --sync --name "^Печать$" | head -1)
[ -n "$dialog" ] || fail "no print dialog titled \"Печать\" opened"
expect_title "$dialog" "Печать"
kill "$pid"
wait "$pid" 2>/dev/null
exit 0
