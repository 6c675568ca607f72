#!/usr/bin/env bash
# Installs, with apt, whatever the build and the tests need and the machine lacks.
# Idempotent and quiet when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build qt6-base-dev libgl-dev
  fonts-dejavu-core fonts-liberation qt6-translations-l10n
  libbenchmark-dev xvfb xauth xdotool x11-apps imagemagick appstream time
  dpkg-dev lintian
)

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
