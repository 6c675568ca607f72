#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Captures the canvas's glyph table again from the installed fonts (fonts-liberation and
# fonts-dejavu-core, which scripts/setup.sh installs): builds the generator in a Release tree
# of its own and writes graphics/generated/glyph_table.cpp. Commit the result together with
# whatever changed it: the fonts, the generator or the characters and sizes it captures.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset fontgen >/dev/null
cmake --build --preset fontgen
status=0
QT_QPA_PLATFORM=offscreen build/fontgen/fontgen/brelox_fontgen \
  graphics/generated/glyph_table.cpp || status=$?
if [ "$status" -eq 77 ]; then
  echo "make_glyphs: install the fonts first (scripts/setup.sh)" >&2
fi
exit "$status"
