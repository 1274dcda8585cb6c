#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the source and binary packages as a packager does, with
# dpkg-buildpackage at umask 002, and lintian passes them with no tag at all
# (tools/build-deb); the package is of the project's version and carries its
# debug symbols beside it. The other package tests use what it leaves in
# OUT_DIR. Usage: package_test.sh OUT_DIR VERSION
set -euo pipefail
out=$1
version=$2
root=$(cd "$(dirname "$0")/../.." && pwd)

arch=$(dpkg --print-architecture)
changes=$(umask 002 && TZ=America/Adak "$root/tools/build-deb" "$out" 4)
for file in tarvo_$version.dsc tarvo_${version}_$arch.deb tarvo-dbgsym_${version}_$arch.deb; do
  grep -q " $file\$" "$changes" || { echo "$changes lists no $file" >&2; exit 1; }
done
echo "built and lintian-clean: $(basename "$changes")"
