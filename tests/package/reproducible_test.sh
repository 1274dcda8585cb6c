#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the packages a second time, later, in another folder, at umask 077
# instead of 002, in a time zone 24 hours away and, when run as root, as
# another user, and requires each .deb to be byte-identical to the first
# build's (package_test.sh), with every folder 0755 and every file 0644 but
# the program's 0755, all owned by root (a link's mode is no mode).
# Usage: reproducible_test.sh FIRST_OUT_DIR
set -euo pipefail
first=$(realpath "$1")
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
second=$work/second/deeper

# As nobody where that user can read the tree; git must then trust a tree
# that is not its own.
as=()
if [[ $(id -u) -eq 0 ]] && id nobody >/dev/null 2>&1 &&
  setpriv --reuid=nobody --regid=nogroup --clear-groups test -r "$root/debian/control"; then
  chown nobody:nogroup "$work"
  as=(setpriv --reuid=nobody --regid=nogroup --clear-groups
      env HOME="$work" GIT_CONFIG_COUNT=1 GIT_CONFIG_KEY_0=safe.directory GIT_CONFIG_VALUE_0='*')
  echo "second build as nobody"
fi
(umask 077 && "${as[@]}" env TZ=Pacific/Kiritimati "$root/tools/build-deb" "$second" 4) >/dev/null

# Usage: modes DEB: every member whose mode or owner is not Debian's.
modes() {
  dpkg-deb -c "$1" | awk '
    $2 != "root/root" { print; next }
    /^l/ { next }
    /^d/ { if ($1 != "drwxr-xr-x") print; next }
    $6 ~ /^\.\/usr\/games\// { if ($1 != "-rwxr-xr-x") print; next }
    $1 != "-rw-r--r--" { print }'
}

status=0
for one in "$first"/*.deb; do
  two=$second/$(basename "$one")
  odd=$(modes "$one"; modes "$two")
  if [[ -n $odd ]]; then
    echo "$(basename "$one"): members with other modes or owners:" >&2
    echo "$odd" >&2
    status=1
  fi
  if cmp "$one" "$two"; then
    echo "identical: $(basename "$one"), $(stat -c %s "$one") bytes, $(sha256sum <"$one" | cut -c1-16)"
    continue
  fi
  status=1
  # Which member differs, to start the search.
  for deb in "$one" "$two"; do
    mkdir -p "$work/x/$deb" && (cd "$work/x/$deb" && ar x "$deb" &&
      for t in *.tar.*; do mkdir "${t%%.*}" && tar -xf "$t" -C "${t%%.*}"; done)
  done
  diff -r "$work/x/$one" "$work/x/$two" >&2 || true
done
exit "$status"
