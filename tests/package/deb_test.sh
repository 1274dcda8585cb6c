#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, unpacks it into a temporary root and starts the
# unpacked program until its first frame. Usage: deb_test.sh BUILD_DIR
set -euo pipefail
build=$1
here=$(dirname "$0")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

deb=$("$here/make_deb.sh" "$build" "$out")
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6svg6 libc6 libstdc++6; do
  grep -q "$lib" <<<"$depends" || { echo "no dependency on $lib" >&2; exit 1; }
done
dpkg-deb -x "$deb" "$out/root"
"$here/first_frame.sh" "$out/root/usr/games/tarvo"
