#!/bin/bash
# Start-up of the program as a user sees it: the time from starting `lavior` until its main
# window is on the X display, and the peak resident memory (VmHWM) of the process. Runs under a
# virtual X server of its own when no display is set.
#
# Usage: bench/window_startup.sh [path/to/lavior] [runs]
# Targets: window within 300 ms of start, peak resident memory below 80 MB.
set -eu

program="${1:-$(dirname "$0")/../build/app/lavior}"
runs="${2:-5}"
title="Программа тепловых расчетов"

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$program" "$runs"
fi
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }

now_ms() { date +%s%3N; }

# Polls every few milliseconds: `xdotool search --sync` itself waits half a second between looks,
# which is too coarse for a 300 ms target.
wait_for_window() {
  local deadline=$(($(now_ms) + 20000))
  while [ "$(now_ms)" -lt "$deadline" ]; do
    if xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; then return 0; fi
    sleep 0.005
  done
  return 1
}

peak_kb() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; }

times=()
peaks=()
for run in $(seq "$runs"); do
  start=$(now_ms)
  "$program" 2>/dev/null &
  pid=$!
  if ! wait_for_window; then
    echo "run $run: the window did not appear" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
  fi
  elapsed=$(($(now_ms) - start))
  sleep 0.5  # let the first paint and idle work finish before reading the peak
  peak=$(peak_kb "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  times+=("$elapsed")
  peaks+=("$peak")
  printf 'run %d: window after %d ms, peak resident %.1f MB\n' "$run" "$elapsed" "$(awk -v kb="$peak" 'BEGIN {print kb / 1024}')"
done

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
median_ms=$(median "${times[@]}")
max_kb=$(printf '%s\n' "${peaks[@]}" | sort -n | tail -1)
printf 'median start-up %d ms (target < 300 ms); highest peak resident %.1f MB (target < 80 MB)\n' \
  "$median_ms" "$(awk -v kb="$max_kb" 'BEGIN {print kb / 1024}')"
