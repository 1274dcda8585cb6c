#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package and checks that its program is hardened and
# stripped as Debian's own: lintian at its most pedantic names no hardening
# or stripping tag, and hardening-check passes on the unpacked program.
# Usage: hardening_test.sh BUILD_DIR
set -euo pipefail
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

deb=$("$(dirname "$0")/make_deb.sh" "$1" "$out")
lintian --pedantic --display-info --tag-display-limit 0 "$deb" >"$out/report" 2>&1 || true
if grep -E 'hardening-|binary-has-unneeded-section' "$out/report"; then
  echo "lintian: the program is not hardened or stripped as Debian's are" >&2
  exit 1
fi
dpkg-deb -x "$deb" "$out/root"
# No program linked on Debian 12 can be marked for control-flow protection:
# the C library's start files carry no such mark, so the linker drops it,
# as it does for Debian's own programs. Every other check must pass.
hardening-check --nocfprotection "$out/root/usr/games/tarvo"
