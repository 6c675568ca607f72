#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in a Release build and runs them headless against the real window.
# Every figure is also given as a multiple of the floor: filling the drawing surface and
# blitting it once. Extra arguments go to Google Benchmark, for example
#   ./bench.sh --benchmark_filter=SliderStep
# Then the browser edition is measured in headless Chromium (bench/web).
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)"
QT_QPA_PLATFORM=offscreen build/bench/bench/brelox_bench --benchmark_repetitions=5 \
  --benchmark_display_aggregates_only=true --benchmark_min_time=0.2 "$@"

echo "== browser edition, in headless Chromium"
bench/web/bench_web.sh
