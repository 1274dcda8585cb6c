#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Unpacks the built package into a temporary root, checks that it depends
# on the libraries the program links and carries its changelog and
# copyright, and starts the unpacked program until its first frame.
# Usage: deb_test.sh PACKAGE_OUT_DIR
set -euo pipefail
deb=$(ls "$1"/tarvo_*.deb)
here=$(dirname "$0")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6svg6 libc6 libstdc++6; do
  grep -q "$lib" <<<"$depends" || { echo "no dependency on $lib" >&2; exit 1; }
done
dpkg-deb -x "$deb" "$root"
for file in changelog.gz copyright; do
  [[ -f $root/usr/share/doc/tarvo/$file ]] || { echo "no /usr/share/doc/tarvo/$file" >&2; exit 1; }
done
"$here/first_frame.sh" "$root/usr/games/tarvo"
