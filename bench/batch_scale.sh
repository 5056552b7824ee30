#!/usr/bin/env bash
# Throughput and peak resident memory of lavior-calc for long generated lists, from a file and
# from standard input, and from a file with --explain: bench/batch_scale.sh [build dir] [rows...]
# (default 1000000 10000000).
set -euo pipefail
build=${1:-build}
shift || true
counts=("$@")
((${#counts[@]} > 0)) || counts=(1000000 10000000)
calc="$build/calc/lavior-calc"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for rows in "${counts[@]}"; do
  python3 - "$rows" >"$work/list.csv" <<'PY'
import random, sys
random.seed(7)
rows = int(sys.argv[1])
out = sys.stdout
out.write("mode;pipe;indoor;metal;long_service;air_temp;pipe_diameter_mm;coolant_temp;surface_temp;"
          "wall_mm;water_temp;stop_hours;humidity;channel_pipe_mm;supply_temp;section\n")
diameters = ["57", "108", "159", "273", "530"]
lines = []
for i in range(rows):
    mode = random.randint(1, 5)
    d = random.choice(diameters)
    air = "-%d" % random.randint(5, 34) if mode == 4 else str(random.randint(0, 29))
    coolant = 5 if mode == 2 else random.randint(100, 499)
    lines.append("%d;1;%d;%d;%d;%s;%s;%d;45;5,0;20;%d;60;%s;%s;Цех %d\n" % (
        mode, random.randint(0, 1), random.randint(0, 1), random.randint(0, 1), air, d, coolant,
        random.randint(5, 44), d, random.choice(["65", "110"]), i % 40))
    if len(lines) == 100000:
        out.write("".join(lines)); lines = []
out.write("".join(lines))
PY
  for source in file stdin explain; do
    python3 - "$calc" "$work/list.csv" "$work/out.csv" "$source" "$rows" <<'PY'
import os, resource, subprocess, sys, time
calc, listing, out, source, rows = sys.argv[1:]
start = time.time()
if source == "file":
    p = subprocess.Popen([calc, listing, "-o", out], stderr=subprocess.DEVNULL)
elif source == "explain":
    p = subprocess.Popen([calc, listing, "-o", out, "--explain", out + ".jsonl"], stderr=subprocess.DEVNULL)
else:
    p = subprocess.Popen([calc, "-", "-o", out], stdin=open(listing, "rb"), stderr=subprocess.DEVNULL)
_, status, usage = os.wait4(p.pid, 0)
wall = time.time() - start
cpu = usage.ru_utime + usage.ru_stime
# The system's share is shown apart: writing gigabytes into fresh page-cache memory costs it more
# on some machines than on others, and more in one run than in the next.
print("%9s rows from %-7s: exit %d, %.1f s wall, %.1f s CPU (%.1f user, %.1f system), %.0f rows/s per CPU second, peak RSS %.1f MB"
      % (rows, source, os.waitstatus_to_exitcode(status), wall, cpu, usage.ru_utime, usage.ru_stime, int(rows) / cpu,
         usage.ru_maxrss / 1024))
PY
  done
  rm -f "$work/out.csv" "$work/out.csv.jsonl"
done
