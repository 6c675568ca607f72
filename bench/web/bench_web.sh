#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser edition and measures it in headless Chromium (see bench_web.mjs), then the
# slider step at each screen ratio (bench_ratios.mjs). Extra arguments go to bench_web.mjs, for
# example the number of slider steps.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/build_web.sh
tests/web/install_deps.sh
node bench/web/bench_web.mjs "$@"
exec node bench/web/bench_ratios.mjs
