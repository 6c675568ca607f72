#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser edition into build/web/site: the core compiled to WebAssembly with
# emscripten (build/web-wasm), the page from web/site, the icons drawn from data/brelox.svg and
# the service worker stamped with a version taken from everything it keeps.
# The result is plain files for any static web server.
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in emcmake emcc rsvg-convert sha256sum; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "build_web: $tool is missing (scripts/setup.sh installs it)" >&2
    exit 1
  fi
done

# Debian's emscripten finds its acorn module there when Node.js is not Debian's own.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

# The build is the "web" preset of CMakePresets.json. Through emcmake it takes the toolchain of
# whichever emscripten is on the path, not only Debian's, which the preset names.
# BRELOX_WEB_BUILD and BRELOX_WEB_SITE move the build and the site elsewhere; BRELOX_CMAKE_ARGS
# (for example -DBRELOX_UNTRANSLATED_OK=ON) go to the configuration, which then runs again.
wasm=${BRELOX_WEB_BUILD:-build/web-wasm}
site=${BRELOX_WEB_SITE:-build/web/site}
if [ ! -f "$wasm/build.ninja" ] || [ -n "${BRELOX_CMAKE_ARGS:-}" ]; then
  # shellcheck disable=SC2086  # the arguments are meant to split
  emcmake cmake --preset web -B "$wasm" ${BRELOX_CMAKE_ARGS:-} >/dev/null
fi
cmake --build "$wasm" --target brelox_web

mkdir -p "$(dirname "$site")"
stage=$(mktemp -d "$(dirname "$site")/stage.XXXXXX")
trap 'rm -rf "$stage"' EXIT
cp -R web/site/. "$stage/"
cp "$wasm/web/brelox.js" "$wasm/web/brelox.wasm" "$stage/"
mkdir -p "$stage/icons"
cp data/brelox.svg "$stage/icons/brelox.svg"
cp data/help.svg data/help-disabled.svg "$stage/icons/"
for size in 192 512; do
  rsvg-convert -w "$size" -h "$size" data/brelox.svg -o "$stage/icons/brelox-$size.png"
done

# The worker keeps every file but itself, and the page under its directory's own address.
files=$(cd "$stage" && find . -type f ! -name sw.js | LC_ALL=C sort)
version=$(cd "$stage" && sha256sum $files | sha256sum | cut -c1-16)
list='"./"'
for file in $files; do list+=", \"${file#./}\""; done
sed -i -e "s|@VERSION@|$version|" -e "s|@FILES@|[$list]|" "$stage/sw.js"
chmod -R a+rX "$stage"

rm -rf "$site"
mv "$stage" "$site"
trap - EXIT
echo "build_web: site in $site (cache brelox-$version)"
