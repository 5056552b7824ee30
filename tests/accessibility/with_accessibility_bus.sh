#!/usr/bin/env bash
# Runs a command on a virtual X display with its own session bus and accessibility bus, as a
# desktop session would have them: with a screen reader listening, Qt exposes the window
# through AT-SPI. Usage: with_accessibility_bus.sh COMMAND [ARG...]
set -euo pipefail

display_number=$(( 90 + RANDOM % 400 ))
while [[ -e /tmp/.X${display_number}-lock ]]; do display_number=$((display_number + 1)); done
Xvfb ":${display_number}" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":${display_number}"

eval "$(dbus-launch --sh-syntax)"
cleanup() {
  kill "${bus_pid:-}" "${xvfb_pid}" "${DBUS_SESSION_BUS_PID}" 2>/dev/null || true
}
trap cleanup EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus_pid=$!
for _ in $(seq 50); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_ACCESSIBILITY=1
"$@"
