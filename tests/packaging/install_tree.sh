#!/bin/bash
# Installs the build into a fresh folder with `cmake --install` and checks it as a desktop, a
# software centre and man would see it: every file where it belongs, a valid menu entry and
# metainfo, manual pages that render without warnings, and an installed program that answers.
# Usage: install_tree.sh <build folder>
set -u
build="$1"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }

for file in bin/lavior bin/lavior-calc share/lavior/Laviorhelp.html share/applications/lavior.desktop \
  share/metainfo/ru.kordan.lavior.metainfo.xml share/man/man1/lavior.1.gz share/man/man1/lavior-calc.1.gz \
  share/icons/hicolor/32x32/apps/lavior.png share/icons/hicolor/48x48/apps/lavior.png \
  share/icons/hicolor/64x64/apps/lavior.png share/icons/hicolor/128x128/apps/lavior.png \
  share/icons/hicolor/256x256/apps/lavior.png; do
  [ -s "$prefix/$file" ] || fail "$file is not installed"
done

# The help command looks in ../share/lavior from the program's folder.
[ -f "$prefix/bin/../share/lavior/Laviorhelp.html" ] || fail "the help document is not where the program looks"

desktop="$prefix/share/applications/lavior.desktop"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
fi
for key in Name=Lavior "Name\[ru\]=Лавиор" GenericName= "GenericName\[ru\]=" Keywords= "Keywords\[ru\]=" Exec=lavior Icon=lavior; do
  grep -q "^$key" "$desktop" || fail "the menu entry has no $key"
done

metainfo="$prefix/share/metainfo/ru.kordan.lavior.metainfo.xml"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate"
fi
grep -q '<release version="1.0" date="2026-12-16"' "$metainfo" || fail "the metainfo has no release 1.0"
grep -q '<launchable type="desktop-id">lavior.desktop</launchable>' "$metainfo" || fail "the metainfo does not name the menu entry"

for page in lavior lavior-calc; do
  rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page.1.gz" 2>"$prefix/man-warnings")
  [ ! -s "$prefix/man-warnings" ] || { cat "$prefix/man-warnings"; fail "man $page warns"; }
  grep -q "^NAME" <<<"$rendered" && grep -q -- "--version" <<<"$rendered" || fail "man $page has no NAME or --version"
done

version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/lavior" --version)
[ "$version" = "lavior 1.0" ] || fail "installed lavior --version said \"$version\""

if ((failures > 0)); then
  echo "$failures failures"
  exit 1
fi
echo "installed tree in order"
