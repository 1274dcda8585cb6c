#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice, each from its own copy of the source in
# its own fresh build folder, with other paths and other file times, and
# requires the two packages to be byte-identical. Only what the package
# needs is built. Usage: reproducible_test.sh SOURCE_DIR
set -euo pipefail
source=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Both copies read the date from the source's own last commit.
GIT_DIR=$(git -C "$source" rev-parse --absolute-git-dir)
export GIT_DIR
unset SOURCE_DATE_EPOCH

build() {
  local top=$1 stamp=$2
  mkdir -p "$top/src"
  git -C "$source" ls-files -z --cached --others --exclude-standard |
    tar -C "$source" -c --null -T - --ignore-failed-read -f - 2>/dev/null |
    tar -C "$top/src" -x -f -
  find "$top/src" -exec touch -h -d "$stamp" {} +
  cmake -S "$top/src" -B "$top/build" -G Ninja -DBUILD_TESTING=OFF >"$top/log" 2>&1 &&
    cmake --build "$top/build" >>"$top/log" 2>&1 &&
    (cd "$top/build" && cpack >>"$top/log" 2>&1) ||
    { cat "$top/log" >&2; return 1; }
}
build "$work/one" "2001-10-30 12:00" &
first=$!
build "$work/second/deeper" "2001-11-01 18:30"
wait "$first"

one=$(ls "$work"/one/build/*.deb)
two=$(ls "$work"/second/deeper/build/*.deb)
if cmp "$one" "$two"; then
  echo "identical: $(basename "$one"), $(stat -c %s "$one") bytes, $(sha256sum <"$one" | cut -c1-16)"
  exit 0
fi
# Say which member differs, to start the search.
for deb in "$one" "$two"; do
  mkdir -p "$deb.x" && (cd "$deb.x" && ar x "$deb" && for t in *.tar.*; do mkdir "${t%%.*}" && tar -xf "$t" -C "${t%%.*}"; done)
done
diff -r "$one.x" "$two.x" >&2 || true
exit 1
