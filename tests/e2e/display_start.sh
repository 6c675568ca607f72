#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up without a usable display: the program must say that it needs one and exit 1, never
# abort inside Qt; with QT_QPA_PLATFORM=offscreen, or on a fresh X server, it must start and
# keep running.
# Usage: display_start.sh path/to/brelox
set -euo pipefail

brelox=${1:?usage: display_start.sh path/to/brelox}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "display_start: FAIL: $*" >&2
  exit 1
}

# A display number where no X server listens: no socket, no lock file, nothing on its TCP port.
# The search starts at a random number, so that two runs at once seldom pick the same one.
silent=""
first=$((170 + RANDOM % 60))
for n in $(seq "$first" 260) $(seq 170 "$first"); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
  (exec 3<>"/dev/tcp/127.0.0.1/$((6000 + n))") 2>/dev/null && continue
  silent=$n
  break
done
[ -n "$silent" ] || fail "no free display number from :170 to :260"

# Each case: a name, then the environment to run the program in.
expect_refusal() {
  local name=$1
  shift
  local status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 20 "$brelox" \
    >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "$name: exit status $status, not 1; stderr: $(cat "$work/err")"
  # The message speaks the user's language; the program's name and the variable that runs it
  # headless stay the same in all of them.
  grep -q "^brelox .*QT_QPA_PLATFORM=offscreen" "$work/err" || fail "$name: the message is: $(cat "$work/err")"
  # Nothing but the one message: no Qt abort text.
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name: more than the message: $(cat "$work/err")"
  echo "$name: exit 1 with the message"
}

expect_refusal "no display at all"
expect_refusal "DISPLAY=:$silent, where nothing listens" DISPLAY=":$silent"
expect_refusal "DISPLAY=:$silent with QT_QPA_PLATFORM=xcb" DISPLAY=":$silent" QT_QPA_PLATFORM=xcb
expect_refusal "QT_QPA_PLATFORM=xcb without DISPLAY" QT_QPA_PLATFORM=xcb
expect_refusal "DISPLAY=:$silent with a platform list" DISPLAY=":$silent" "QT_QPA_PLATFORM=wayland;xcb"

# Headless: the program starts and runs its event loop until it is stopped.
status=0
env -u WAYLAND_DISPLAY DISPLAY=":$silent" QT_QPA_PLATFORM=offscreen timeout 3 "$brelox" \
  >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 124 ] || fail "offscreen: ended by itself with status $status: $(cat "$work/err")"
echo "offscreen: still running after 3 s"
# A fresh X server whose first client is the program: the check's own connection stays open
# until Qt has connected, because an X server that loses its last client resets itself and a
# connection made during the reset fails. A race, so it is tried several times.
if command -v Xvfb >/dev/null 2>&1; then
  for round in 1 2 3 4 5 6 7 8; do
    Xvfb ":$silent" -screen 0 800x600x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for ((i = 0; i < 100; i++)); do
      [ -e "/tmp/.X11-unix/X$silent" ] && break
      sleep 0.02
    done
    [ -e "/tmp/.X11-unix/X$silent" ] || fail "Xvfb did not start on :$silent: $(cat "$work/xvfb.log")"
    status=0
    env -u WAYLAND_DISPLAY DISPLAY=":$silent" QT_QPA_PLATFORM=xcb timeout 1.5 "$brelox" \
      >"$work/out" 2>"$work/err" || status=$?
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    [ "$status" -eq 124 ] || fail "fresh X server, round $round: status $status: $(cat "$work/err")"
    for ((i = 0; i < 100; i++)); do
      [ -e "/tmp/.X11-unix/X$silent" ] || break
      sleep 0.05
    done
  done
  echo "fresh X server: started 8 times out of 8"
fi
echo "display_start: PASS"
