#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice, each from its own copy of the source in
# its own fresh build folder, with other paths, other file times and the
# build folder once inside the source and once beside it, and requires the
# two packages to be byte-identical. Only what the package needs is built.
# Usage: reproducible_test.sh SOURCE_DIR
set -euo pipefail
source=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Both copies read the date from the source's own last commit.
GIT_DIR=$(git -C "$source" rev-parse --absolute-git-dir)
export GIT_DIR
unset SOURCE_DATE_EPOCH

# Usage: build SOURCE_COPY BUILD_DIR FILE_TIME
build() {
  local src=$1 out=$2 stamp=$3
  mkdir -p "$src"
  git -C "$source" ls-files -z --cached --others --exclude-standard |
    tar -C "$source" -c --null -T - --ignore-failed-read -f - 2>/dev/null |
    tar -C "$src" -x -f -
  find "$src" -exec touch -h -d "$stamp" {} +
  cmake -S "$src" -B "$out" -G Ninja -DBUILD_TESTING=OFF >"$work/$BASHPID.log" 2>&1 &&
    cmake --build "$out" >>"$work/$BASHPID.log" 2>&1 &&
    (cd "$out" && cpack >>"$work/$BASHPID.log" 2>&1) ||
    { cat "$work/$BASHPID.log" >&2; return 1; }
}
build "$work/one/src" "$work/one/src/build-deb" "2001-10-30 12:00" &
first=$!
build "$work/second/deeper/src" "$work/second/build" "2001-11-01 18:30"
wait "$first"

one=$(ls "$work"/one/src/build-deb/*.deb)
two=$(ls "$work"/second/build/*.deb)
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
