#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package the way package.sh does and holds it to lintian: no error and no
# warning. Usage: check_package.sh <source-dir> <scratch-build-dir>
set -euo pipefail

source_dir=$1
build_dir=$2

if ! command -v lintian >/dev/null 2>&1 || ! command -v dpkg-buildflags >/dev/null 2>&1; then
  echo "check_package: lintian or dpkg-buildflags missing" >&2
  exit 77
fi

"$source_dir/package.sh" "$build_dir" >/dev/null
deb=$(ls "$build_dir"/brelox_*.deb)
report=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' || true)
if grep -qE '^[EW]: ' <<<"$report"; then
  echo "check_package: lintian is not clean:" >&2
  echo "$report" >&2
  exit 1
fi

# The binary is stripped and built with the hardening flags.
contents=$(dpkg-deb --contents "$deb")
for f in ./usr/bin/brelox ./usr/share/doc/brelox/copyright ./usr/share/doc/brelox/changelog.gz \
  ./usr/share/man/man1/brelox.1.gz ./usr/share/man/es/man1/brelox.1.gz; do
  grep -q " $f\$" <<<"$contents" || { echo "check_package: $f missing" >&2; exit 1; }
done
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb --extract "$deb" "$unpacked"
if readelf --sections "$unpacked/usr/bin/brelox" | grep -q '\.debug_info'; then
  echo "check_package: the binary is not stripped" >&2
  exit 1
fi
readelf --program-headers "$unpacked/usr/bin/brelox" | grep -q GNU_RELRO ||
  { echo "check_package: the binary lacks RELRO" >&2; exit 1; }
# Every compilation had Debian's flags (the binary itself may call no checked function).
commands="$build_dir/compile_commands.json"
if grep '"command"' "$commands" | grep -vq -- '-D_FORTIFY_SOURCE=2.*-fstack-protector-strong\|-fstack-protector-strong.*-D_FORTIFY_SOURCE=2'; then
  echo "check_package: a source was compiled without the hardening flags" >&2
  exit 1
fi
echo "check_package: ok"
