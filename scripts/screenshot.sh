#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds brelox (Release), starts it on a virtual display, loads the oblique example and saves
# a picture of the window as docs/screenshot.png; with a language code (es, ca, gl, eu, pt, en),
# in that language as docs/idioma-<code>.png. BRELOX_NOTATION=primas or subindices letters the
# projections that way and names the picture docs/notacion-<key>.png.
set -euo pipefail
cd "$(dirname "$0")/.."

language=""
if [ "${1:-}" = --inside ]; then
  language="${2:-}"
elif [ -n "${1:-}" ]; then
  language="$1"
fi
case "$language" in
  "") out=docs/screenshot.png ;;
  es|ca|gl|eu|pt|en) out="docs/idioma-$language.png" ;;
  *) echo "screenshot: unknown language '$language'; use es, ca, gl, eu, pt or en" >&2; exit 2 ;;
esac

# BRELOX_PROGRAM names a program already built; otherwise a Release build is made.
program="${BRELOX_PROGRAM:-build/release/app/brelox}"
notation="${BRELOX_NOTATION:-}"
case "$notation" in
  "") ;;
  primas|subindices) out="docs/notacion-$notation.png" ;;
  *) echo "screenshot: unknown notation '$notation'; use primas or subindices" >&2; exit 2 ;;
esac

if [ "${1:-}" != --inside ]; then
  if [ -z "${BRELOX_PROGRAM:-}" ]; then
    scripts/setup.sh
    cmake --preset release >/dev/null
    cmake --build --preset release
  fi
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside "$language"
fi

# On the virtual display, without a window manager, with no remembered choice of language.
unset QT_QPA_PLATFORM
settings=$(mktemp -d)
export XDG_CONFIG_HOME="$settings"
if [ -n "$notation" ]; then
  mkdir -p "$settings/brelox"
  printf '[General]\nnotacion=%s\n' "$notation" > "$settings/brelox/brelox.conf"
fi
case "$language" in
  "") ;;
  pt) export LC_ALL=pt_PT.UTF-8 ;;
  en) export LC_ALL=en_GB.UTF-8 ;;
  *) export LC_ALL="${language}_ES.UTF-8" ;;
esac
"$program" &
app=$!
trap 'kill "$app" 2>/dev/null || true; rm -rf "$settings"' EXIT

window=""
for _ in $(seq 50); do
  window=$(xdotool search --onlyvisible --name "Brelox" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "screenshot: the window did not appear" >&2; exit 1; }

# With no window manager nobody activates the window; the first activation binds the drawing.
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
sleep 0.5
# The "Oblicua" example button: 55 x 33 at (616, 120) in the window.
xdotool mousemove --window "$window" $((616 + 27)) $((120 + 16)) click 1
sleep 0.5
# Park the pointer outside the window so that no hover highlight shows.
xdotool mousemove 1000 760
sleep 0.3

mkdir -p "$(dirname "$out")"
import -window "$window" "$out"
echo "screenshot: wrote $out ($(identify -format '%wx%h' "$out"))"
