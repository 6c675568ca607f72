#!/usr/bin/env bash
# Builds the Debian package of brelox into build/package/.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRELOX_TESTS=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build build/package --target brelox
(cd build/package && cpack -G DEB >/dev/null)
ls build/package/*.deb
