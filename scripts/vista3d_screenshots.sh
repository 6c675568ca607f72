#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the 3D view's picture tool and renders the view of the eight examples headless through
# the core, as palette PNG files in docs/: vista3d-<example>.png, the oblique example with the
# horizontal plane half folded (vista3d-oblicua-pliegue-45.png) and folded flat, seen square-on
# at the picture's size (vista3d-oblicua-abatida.png).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release >/dev/null
cmake --build --preset release --target brelox_vista3d_shots
QT_QPA_PLATFORM=offscreen build/release/app/brelox_vista3d_shots docs
ls -l docs/vista3d-*.png
