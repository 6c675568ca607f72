#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside a private D-Bus session (dbus-run-session), on the X display in DISPLAY: starts
# brelox with its accessibility bridge on, activates its window and reads it through AT-SPI
# with a11y_tree.py. Usage: a11y_session.sh path/to/brelox
set -euo pipefail

brelox=${1:?usage: a11y_session.sh path/to/brelox}
here=$(cd "$(dirname "$0")" && pwd)
log=$(mktemp)
brelox_pid=""
cleanup() {
  if [ -n "$brelox_pid" ]; then
    kill "$brelox_pid" 2>/dev/null || true
    wait "$brelox_pid" 2>/dev/null || true
  fi
  rm -f "$log"
}
trap cleanup EXIT

# Qt speaks AT-SPI only when a screen reader asks for it, or when told to always.
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$brelox" >"$log" 2>&1 &
brelox_pid=$!
window=""
for ((i = 0; i < 300; i++)); do
  window=$(xdotool search --onlyvisible --name "^Brelox de la recta$" 2>/dev/null | head -n 1) || true
  [ -n "$window" ] && break
  kill -0 "$brelox_pid" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$window" ]; then
  echo "a11y: FAIL: no window: $(cat "$log")" >&2
  exit 1
fi
# The first activation binds the drawing; without a window manager the focus activates it.
timeout 10 xdotool windowfocus --sync "$window"

# Debian's own Python, where python3-pyatspi lives, whatever python3 comes first in PATH.
timeout 60 /usr/bin/python3 "$here/a11y_tree.py"
