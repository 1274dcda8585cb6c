#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and validates the desktop
# entry, the AppStream metainfo and the manual page there.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

cmake --install "$build" --prefix "$root/usr" >/dev/null
for file in games/tarvo share/applications/org.example.tarvo.desktop \
            share/metainfo/org.example.tarvo.metainfo.xml \
            share/icons/hicolor/scalable/apps/org.example.tarvo.svg \
            share/man/man6/tarvo.6; do
  [[ -f "$root/usr/$file" ]] || { echo "not installed: $file" >&2; exit 1; }
done
for size in 16 32 48 64 128 256; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/org.example.tarvo.png"
  file "$png" | grep -q "PNG image data, $size x $size" || { echo "bad icon: $png" >&2; exit 1; }
done
desktop-file-validate "$root/usr/share/applications/org.example.tarvo.desktop"
# Clean even of hints: a software centre shows what the metainfo says.
report=$(appstreamcli validate --pedantic --explain --no-net \
  "$root/usr/share/metainfo/org.example.tarvo.metainfo.xml") || { echo "$report" >&2; exit 1; }
if grep -qE '^[EWIP]: ' <<<"$report"; then
  echo "metainfo: $report" >&2
  exit 1
fi
# The manual page must format without a warning.
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
  man --warnings -E UTF-8 -l -Tutf8 -Z "$root/usr/share/man/man6/tarvo.6" 2>&1 >/dev/null)
[[ -z "$warnings" ]] || { echo "manual page: $warnings" >&2; exit 1; }
