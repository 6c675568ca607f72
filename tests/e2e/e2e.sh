#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end in a real X server: start brelox under Xvfb, click the "Oblicua" example with real
# X input, check the picture in a screenshot, cover the window with another one and check that
# the picture comes back; without any display the program must say so and exit 1. Last, read
# the window through the accessibility tree (AT-SPI), as a screen reader does.
# Usage: e2e.sh path/to/brelox. Exits 77 (skipped) when a tool it needs is missing.
set -euo pipefail

brelox=${1:?usage: e2e.sh path/to/brelox}
for tool in Xvfb xauth xdotool import convert xlogo mcookie dbus-run-session; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "e2e: $tool is missing, skipping" >&2
    exit 77
  fi
done
if ! /usr/bin/python3 -c "import pyatspi" >/dev/null 2>&1; then
  echo "e2e: python3-pyatspi is missing, skipping" >&2
  exit 77
fi
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "e2e: FAIL: $*" >&2
  exit 1
}

# Polls a command until it succeeds, every 0.1 s, for at most $1 seconds.
wait_for() {
  local seconds=$1
  shift
  local tries=$((seconds * 10))
  for ((i = 0; i < tries; i++)); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}

# --- Without a display: a clear message and exit status 1.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$brelox" \
  >"$work/nodisplay.out" 2>"$work/nodisplay.err" || status=$?
[ "$status" -eq 1 ] || fail "without a display the exit status is $status, not 1"
grep -q "QT_QPA_PLATFORM=offscreen" "$work/nodisplay.err" || fail "without a display the message is: $(cat "$work/nodisplay.err")"

# --- A private X server on the first free display, with its own cookie. Another run may take
# the same display between the check and the start; then the next one is tried.
export XAUTHORITY="$work/Xauthority"
touch "$XAUTHORITY"
display=""
for n in $(seq 90 160); do
  [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ] || continue
  xauth -q -f "$XAUTHORITY" add ":$n" . "$(mcookie)"
  # -noreset: the server outlives its last client, so the accessibility run that starts a new
  # program after the first one has gone finds it ready instead of resetting.
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset -auth "$XAUTHORITY" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for ((i = 0; i < 100; i++)); do
    if DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then
      display=$n
      break
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -n "$display" ]; then
    pids+=("$xvfb_pid")
    break
  fi
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
done
[ -n "$display" ] || fail "Xvfb did not start on any display from :90 to :160: $(cat "$work/xvfb.log")"
export DISPLAY=":$display"

# --- The program in the real window system.
started=$(date +%s%N)
QT_QPA_PLATFORM=xcb "$brelox" >"$work/brelox.log" 2>&1 &
brelox_pid=$!
pids+=("$brelox_pid")
window=""
for ((i = 0; i < 300; i++)); do
  window=$(xdotool search --onlyvisible --name "^Brelox de la recta$" 2>/dev/null | head -n 1) || true
  [ -n "$window" ] && break
  kill -0 "$brelox_pid" 2>/dev/null || break
  sleep 0.05
done
[ -n "$window" ] || fail "no window titled 'Brelox de la recta': $(cat "$work/brelox.log")"
echo "window shown $((($(date +%s%N) - started) / 1000000)) ms after the start"
# No window manager runs here: give the window the input focus directly, which activates it.
timeout 10 xdotool windowfocus --sync "$window" || fail "the window did not take the focus"

# Colour counts in a screenshot of the window: the thick cyan stretch in the picture and the
# light magenta ground line on picture row 240 (the picture starts at window column 24).
shot() { import -window "$window" "$work/$1.png"; }
count() { # file, crop geometry, colour
  convert "$work/$1.png" -crop "$2" +repage -depth 8 txt:- | grep -ci "$3" || true
}
picture_ok() { # file
  local cyan magenta
  cyan=$(count "$1" 457x417+24+0 "#00A8A8")
  magenta=$(count "$1" 453x1+24+240 "#FC54FC")
  echo "$1: $cyan cyan pixels in the picture, $magenta light magenta on the ground line"
  [ "$cyan" -ge 100 ] && [ "$magenta" -ge 400 ]
}

# The centre of "Oblicua" (616,120, 55 x 33) in window coordinates, clicked with real X input.
# The first click may arrive before the window has handled its activation, so it is repeated
# until the picture shows.
clicked=""
for attempt in 1 2 3 4 5 6 7 8 9 10; do
  xdotool mousemove --sync --window "$window" 643 136 click 1
  sleep 0.2
  shot clicked
  if picture_ok clicked; then
    clicked=yes
    break
  fi
done
[ -n "$clicked" ] || fail "the oblique line is not in the picture after clicking Oblicua"

# --- Cover part of the picture with another window, then take it away.
eval "$(xdotool getwindowgeometry --shell "$window")"  # sets X and Y of the window
xlogo -geometry "300x300+$((X + 74))+$((Y + 100))" >/dev/null 2>&1 &
logo_pid=$!
pids+=("$logo_pid")
timeout 10 xdotool search --sync --onlyvisible --class xlogo >/dev/null ||
  fail "the covering window did not appear"
sleep 0.2
import -window root -crop "300x1+$((X + 74))+$((Y + 240))" "$work/covered.png"
covered=$(convert "$work/covered.png" -depth 8 txt:- | grep -ci "#FC54FC" || true)
[ "$covered" -lt 30 ] || fail "the covering window does not hide the ground line ($covered pixels)"
kill "$logo_pid"
wait "$logo_pid" 2>/dev/null || true
wait_for 10 bash -c "! xdotool search --onlyvisible --class xlogo" ||
  fail "the covering window did not go away"

uncovered=""
for attempt in 1 2 3 4 5 6 7 8 9 10; do
  sleep 0.2
  shot uncovered
  if picture_ok uncovered; then
    uncovered=yes
    break
  fi
done
[ -n "$uncovered" ] || fail "the picture did not come back after the window was uncovered"
kill -0 "$brelox_pid" 2>/dev/null || fail "brelox is no longer running: $(cat "$work/brelox.log")"
kill "$brelox_pid"
wait "$brelox_pid" 2>/dev/null || true

# --- The accessibility tree: a second run in a D-Bus session of its own, which carries the
# accessibility bus, on the same X server.
timeout 90 dbus-run-session -- "$here/a11y_session.sh" "$brelox" 2>"$work/a11y.err" ||
  fail "the accessibility tree: $(grep -v '^dbus-daemon' "$work/a11y.err")"
echo "e2e: PASS"
