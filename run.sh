#!/usr/bin/env bash
# Installs what is missing, builds brelox (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "brelox needs a display: run it from a desktop session, or set QT_QPA_PLATFORM=offscreen for a headless check." >&2
  exit 1
fi

scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRELOX_TESTS=OFF >/dev/null
cmake --build build/release --target brelox
exec build/release/app/brelox "$@"
