#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The built package's program is hardened as Debian's own, and stripped,
# with its debug information in the debug-symbols package under the
# program's build id, where a debugger looks for it.
# Usage: hardening_test.sh PACKAGE_OUT_DIR
set -euo pipefail
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$(ls "$1"/tarvo_*.deb)" "$root/program"
dpkg-deb -x "$(ls "$1"/tarvo-dbgsym_*.deb)" "$root/symbols"
program=$root/program/usr/games/tarvo

# No program linked on Debian 12 can be marked for control-flow protection:
# the C library's start files carry no such mark, so the linker drops it,
# as it does for Debian's own programs. Every other check must pass.
hardening-check --nocfprotection "$program"

if readelf -S "$program" | grep -qE '\.(debug_info|symtab|comment)\b'; then
  echo "the program is not stripped:" >&2
  readelf -S "$program" | grep -E '\.(debug_info|symtab|comment)\b' >&2
  exit 1
fi
id=$(readelf -n "$program" | awk '/Build ID:/ { print $3 }')
symbols=$root/symbols/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
readelf -S "$symbols" 2>/dev/null | grep -q '\.debug_info' ||
  { echo "no debug information for build id $id in the debug-symbols package" >&2; exit 1; }
echo "hardened and stripped; symbols for build id $id"
