#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# debian/control's Build-Depends and tools/install-deps agree: every package
# the former names (debhelper for debhelper-compat) is one that
# `install-deps package`, and so `make deb`, installs, and every package of
# the play set, which builds the game, is a Build-Depends, but those that
# build-essential brings or that only playing needs.
# Usage: build_depends_test.sh SOURCE_DIR
set -euo pipefail
root=$1
not_to_build=(
  g++ make           # build-essential, which every Debian build has
  fonts-dejavu-core  # the window's font when playing
  xdg-utils          # opens the About box's links when playing
)

needed=$(awk '/^Build-Depends:/ { on = 1; sub(/^[^:]*:/, ""); print; next }
              on && /^[ \t]/ { print; next }
              { on = 0 }' "$root/debian/control" |
  tr ',' '\n' | sed -E 's/\(.*\)//; s/[[:space:]]//g; s/^debhelper-compat$/debhelper/' | grep -v '^$')
[[ -n $needed ]] || { echo "no Build-Depends in debian/control" >&2; exit 1; }

status=0
missing=$(grep -vxF -f <("$root/tools/install-deps" --list package) <<<"$needed" || true)
if [[ -n $missing ]]; then
  echo "Build-Depends that tools/install-deps package does not install:" $missing >&2
  status=1
fi
unlisted=$("$root/tools/install-deps" --list play |
  grep -vxF -f <(echo "$needed"; printf '%s\n' "${not_to_build[@]}") || true)
if [[ -n $unlisted ]]; then
  echo "packages of the play set that debian/control's Build-Depends leave out:" $unlisted >&2
  status=1
fi
[[ $status -eq 0 ]] && echo "Build-Depends and tools/install-deps agree:" $needed
exit "$status"
