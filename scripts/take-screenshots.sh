#!/usr/bin/env bash
# Takes the pictures of the program that its descriptions show, on a virtual display:
#   lavior-main-window.png  the main window on mode 1 after a calculation (the AppStream
#                           screenshot)
#   print-dialog.png        the help viewer's print dialog
# Usage: scripts/take-screenshots.sh [program, default build/app/lavior] [folder, default
#        assets/screenshots]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/app/lavior}")
folder=${2:-assets/screenshots}
mkdir -p "$folder"
folder=$(realpath "$folder")

take() {
  "$program" &
  local pid=$! window viewer dialog
  trap 'kill "$pid" 2>/dev/null' RETURN
  window=$(timeout 20 xdotool search --sync --name "^Программа тепловых расчетов$" | head -1)
  sleep 9  # the title screen lasts 8000 ms
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local left=$X top=$Y
  xdotool mousemove $((left + 85)) $((top + 459)) sleep 0.3 click 1 sleep 0.5   # mode 1 picture
  xdotool mousemove $((left + 544)) $((top + 497)) sleep 0.3 click 1 sleep 1    # calculate
  import -window "$window" "$folder/lavior-main-window.png"
  xdotool mousemove $((left + 190)) $((top + 208)) sleep 0.3 click 1            # help item
  viewer=$(timeout 10 xdotool search --sync --name "^Лавиор — методические указания$" | head -1)
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$viewer")"
  xdotool mousemove $((X + 155)) $((Y + 21)) sleep 0.3 click 1                  # its print button
  dialog=$(timeout 10 xdotool search --sync --name "^Печать$" | head -1)
  sleep 1
  import -window "$dialog" "$folder/print-dialog.png"
}
export program folder
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$(declare -f take); take" 2>/dev/null
ls -l "$folder"
