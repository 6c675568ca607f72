#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks the desktop integration there: the
# program starts, the launcher has its keys and names the installed icon, and the AppStream
# metainfo validates and points at the installed launcher.
# Usage: check_install.sh <cmake> <build-dir>
set -euo pipefail

cmake_bin=$1
build_dir=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
  echo "check_install: $*" >&2
  exit 1
}

"$cmake_bin" --install "$build_dir" --prefix "$prefix" >/dev/null

desktop=$prefix/share/applications/brelox.desktop
icon=$prefix/share/icons/hicolor/scalable/apps/brelox.svg
metainfo=$prefix/share/metainfo/io.github.brelox.brelox.metainfo.xml
for f in "$prefix/bin/brelox" "$desktop" "$icon" "$metainfo"; do
  [ -e "$f" ] || fail "not installed: ${f#"$prefix"/}"
done
[ -x "$prefix/bin/brelox" ] || fail "bin/brelox is not executable"

# The value of a key in the [Desktop Entry] group.
key() {
  awk -F= -v k="$1" '/^\[/ { group = $0 } group == "[Desktop Entry]" && $1 == k { sub(/^[^=]*=/, ""); print; exit }' "$desktop"
}
[ "$(key Type)" = Application ] || fail "Type is not Application"
[ -n "$(key Name)" ] || fail "no Name"
[ -n "$(key Comment)" ] || fail "no Comment"
[ "$(key Categories)" = "Education;Math;" ] || fail "Categories is '$(key Categories)'"
[ "$(key Exec)" = brelox ] || fail "Exec is '$(key Exec)'"
[ "$(key Icon).svg" = "$(basename "$icon")" ] || fail "Icon '$(key Icon)' is not the installed icon"

grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $(basename "$desktop")"
if command -v appstreamcli >/dev/null 2>&1; then
  # Clean means no issue at all, down to the pedantic hints, which do not change the status.
  report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) ||
    fail "metainfo does not validate: $report"
  if grep -qE '^[EWIP]: ' <<<"$report"; then
    fail "metainfo is not clean: $report"
  fi
else
  echo "check_install: appstreamcli missing, metainfo not validated" >&2
  exit 77
fi

# Still running when the timeout ends it (status 124) means it started and waited for events.
status=0
QT_QPA_PLATFORM=offscreen timeout 2 "$prefix/bin/brelox" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the installed brelox exited with status $status"
echo "check_install: ok"
