#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds brelox (Release) and starts it; with --web, builds the
# browser edition instead and serves it on http://127.0.0.1:8080/.
set -euo pipefail
cd "$(dirname "$0")"

# The browser edition needs no display: build the static site and serve it on the loopback.
if [ "${1:-}" = "--web" ]; then
  scripts/setup.sh
  scripts/build_web.sh
  echo "Brelox de la recta en http://127.0.0.1:8080/ (Ctrl+C para terminar)"
  exec python3 -m http.server --bind 127.0.0.1 8080 --directory build/web/site
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "brelox needs a display: run it from a desktop session, or set QT_QPA_PLATFORM=offscreen for a headless check." >&2
  exit 1
fi

scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/app/brelox "$@"
