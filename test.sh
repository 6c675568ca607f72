#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test headless: once in a plain
# build, once with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

# The builds are the presets of CMakePresets.json: "test" in build/test, "sanitize" in
# build/sanitize. The sanitized test preset sets the sanitizers' options, and runs the soak test's
# 100 000 slider steps, three minutes under the sanitizers, as a fifth of them: they go through
# every path the full run does.
echo "== plain build"
cmake --preset test >/dev/null
cmake --build --preset test -j "$jobs"
ctest --preset test -j "$jobs"

echo "== sanitized build (ASan + UBSan)"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"
