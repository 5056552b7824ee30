#!/usr/bin/env bash
# Builds the Debian package, installs it system-wide with apt-get as a user would, checks the
# installed programs, and removes the package again. It installs into /usr, so it needs root
# and is not part of ./test.sh.
# Usage: scripts/check-package.sh [build folder, default build-package]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}

if [[ $(id -u) -ne 0 ]]; then
  echo "check-package.sh installs a package system-wide: run it as root." >&2
  exit 2
fi
if dpkg-query -W -f='${Status}' lavior 2>/dev/null | grep -q "install ok installed"; then
  echo "A lavior package is installed already; remove it first (apt-get remove lavior)." >&2
  exit 2
fi

scripts/install-deps.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DLAVIOR_BENCHMARKS=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j2
rm -f "$build"/lavior_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(realpath "$build"/lavior_*.deb)
echo "== $deb"
dpkg-deb --field "$deb" Package Version Architecture Depends
dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v '/$'

failures=0
check() {
  local what="$1"
  shift
  if "$@"; then
    echo "ok   $what"
  else
    echo "FAIL $what"
    failures=$((failures + 1))
  fi
}
remove_package() {
  apt-get remove -y -qq lavior >/dev/null
}
trap remove_package EXIT

echo "== apt-get install -y $deb"
apt-get install -y -qq "$deb" >/dev/null

# Everything below runs the installed copies, from a folder that holds no build.
cd /tmp
check "lavior is /usr/bin/lavior" test "$(command -v lavior)" = /usr/bin/lavior
check "lavior --version without a display" \
  test "$(env -u DISPLAY -u WAYLAND_DISPLAY lavior --version)" = "lavior 1.0"
check "lavior --help without a display" bash -c 'env -u DISPLAY -u WAYLAND_DISPLAY lavior --help | grep -q "lavior --version"'
check "lavior-calc --help" bash -c 'lavior-calc --help | grep -q "lavior-calc"'
check "the help document in /usr/share/lavior" test -f /usr/share/lavior/Laviorhelp.html
check "man finds lavior(1)" test "$(man -w lavior)" = /usr/share/man/man1/lavior.1.gz
check "man finds lavior-calc(1)" test "$(man -w lavior-calc)" = /usr/share/man/man1/lavior-calc.1.gz
check "the metainfo validates" appstreamcli validate --no-net /usr/share/metainfo/ru.kordan.lavior.metainfo.xml
check "the menu entry validates" desktop-file-validate /usr/share/applications/lavior.desktop

# The installed program on a virtual display: it keeps running, and after the title screen its
# help item opens the help viewer on the installed document.
run_window() {
  lavior &
  local pid=$! window viewer
  window=$(timeout 20 xdotool search --sync --name "^Программа тепловых расчетов$" | head -1)
  [ -n "$window" ] || { echo "no main window"; kill "$pid"; return 1; }
  sleep 9  # the title screen lasts 8000 ms
  kill -0 "$pid" || { echo "lavior ended by itself"; return 1; }
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $((X + 190)) $((Y + 208)) sleep 0.3 click 1  # "Методические указания"
  viewer=$(timeout 10 xdotool search --sync --name "^Лавиор — методические указания$" | head -1)
  kill -0 "$pid" || { echo "lavior ended after the help item"; return 1; }
  kill "$pid"
  [ -n "$viewer" ] || { echo "the help viewer did not open"; return 1; }
}
check "installed lavior runs under Xvfb and opens its help" xvfb-run -a bash -c "$(declare -f run_window); run_window"

remove_package
trap - EXIT
check "apt-get remove takes lavior away" test ! -e /usr/bin/lavior -a ! -e /usr/share/lavior/Laviorhelp.html

if ((failures > 0)); then
  echo "$failures checks failed"
  exit 1
fi
echo "the package installs, runs and removes cleanly"
