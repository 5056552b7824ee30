#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when any is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
  libjpeg62-turbo-dev
  fonts-liberation
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  libxlsxwriter-dev libzip-dev libpugixml-dev libexpat1-dev libdragonbox-dev
  xvfb xauth xdotool libx11-dev imagemagick poppler-utils
  dpkg-dev file appstream desktop-file-utils man-db
  at-spi2-core python3-pyatspi dbus-x11 x11-utils
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} > 0)); then
  echo "Installing: ${missing[*]}"
  if [[ $(id -u) -ne 0 ]]; then
    echo "These packages are missing; run as root or install them: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi
