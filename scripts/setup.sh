#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, with apt, whatever the build and the tests need and the machine lacks; with the
# argument "package", only what building the Debian package needs.
# Idempotent and quiet when everything is already there.
set -euo pipefail

# What building the program needs; "scripts/setup.sh package" installs only this and the
# packaging tools, everything else is for the tests, the benchmarks and the browser edition.
build=(
  build-essential cmake ninja-build pkg-config qt6-base-dev libgl-dev libxcb1-dev
  qt6-l10n-tools python3
)
if [ "${1:-}" = package ]; then
  packages=("${build[@]}" dpkg-dev)
else
  packages=(
    "${build[@]}"
    fonts-dejavu-core fonts-liberation qt6-translations-l10n
    libbenchmark-dev xvfb xauth xdotool x11-apps imagemagick appstream time
    emscripten chromium librsvg2-bin
    dpkg-dev lintian
    poppler-utils
    libqt6svg6
    dbus at-spi2-core python3-pyatspi
  )
fi
# The help panel's face, Liberation Sans Narrow, comes with fonts-liberation up to Debian 12;
# later releases ship it on its own.
if [ "${1:-}" != package ] && apt-cache show fonts-liberation-sans-narrow >/dev/null 2>&1; then
  packages+=(fonts-liberation-sans-narrow)
fi
# The browser edition's tests run on Node.js and npm. NodeSource's nodejs package brings npm
# with it, Debian's does not: ask for Debian's only where either command is missing.
if [ "${1:-}" != package ] && { ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; }; then
  packages+=(nodejs npm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    sudo="sudo"
  else
    echo "setup: these packages are missing and there is no sudo to install them: ${missing[*]}" >&2
    exit 1
  fi
fi

export DEBIAN_FRONTEND=noninteractive
echo "setup: installing ${missing[*]}"
# A fresh machine has no package lists; refresh them once when a package cannot be found.
if ! $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" >/tmp/brelox-apt.log 2>&1; then
  $sudo apt-get update -q >/tmp/brelox-apt.log 2>&1
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" >>/tmp/brelox-apt.log 2>&1 || {
    cat /tmp/brelox-apt.log >&2
    exit 1
  }
fi
