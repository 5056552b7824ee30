#!/usr/bin/env bash
# Installs what is missing, builds, and starts Лавиор.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target lavior lavior-calc

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found: starting Лавиор on a virtual X display (xvfb-run); stop it with Ctrl+C."
  exec xvfb-run -a build/app/lavior
fi
exec build/app/lavior
