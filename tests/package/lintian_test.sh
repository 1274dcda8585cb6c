#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package and checks it with lintian: any error or warning
# fails; the informational tags are shown. Usage: lintian_test.sh BUILD_DIR
set -euo pipefail
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

deb=$("$(dirname "$0")/make_deb.sh" "$1" "$out")
status=0
lintian --fail-on error,warning --display-info --no-tag-display-limit "$deb" >"$out/report" 2>&1 ||
  status=$?
grep -v '^running with root privileges' "$out/report" || true
exit "$status"
