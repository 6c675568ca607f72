#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of brelox with Debian's hardening flags, into build/package/ or the
# folder given as the first argument.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh package
out=${1:-build/package}
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
cmake --preset package -B "$out" >/dev/null
cmake --build "$out" --target brelox brelox_packaging
(cd "$out" && cpack -G DEB >/dev/null)
ls "$out"/*.deb
