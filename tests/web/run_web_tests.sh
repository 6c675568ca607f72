#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser edition and drives it in headless Chromium: parity with the desktop (through
# the parity_dump tool), keyboard, links, export, offline use and the layouts.
# Usage: run_web_tests.sh path/to/parity_dump [test files...]. Exits 77 (skipped) when Chromium
# or emscripten is missing.
set -euo pipefail

dump=${1:?usage: run_web_tests.sh path/to/parity_dump [test files...]}
shift
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

for tool in /usr/bin/chromium emcc; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "web tests: $tool is missing, skipping" >&2
    exit 77
  fi
done

"$root/scripts/build_web.sh"

"$here/install_deps.sh"

export BRELOX_PARITY_DUMP=$dump
site=${BRELOX_WEB_SITE:-build/web/site}
case $site in /*) ;; *) site=$root/$site ;; esac
export BRELOX_SITE=$site
cd "$here"
if [ $# -eq 0 ]; then set -- *.test.mjs; fi
exec node --test --test-concurrency=1 "$@"
