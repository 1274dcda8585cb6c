#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The format check passes a formatted tree and names the file it fails on.
# Usage: format_check_test.sh CHECK STYLE_FILE
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cp "$2" "$tree/.clang-format"
mkdir -p "$tree/game" "$tree/build/gen"
printf 'int Twice(int n) {\n    return 2 * n;\n}\n' > "$tree/game/twice.cpp"
# What a build writes is no source of ours.
printf 'int  bad ( ){return 1;}\n' > "$tree/build/gen/generated.cpp"
"$check" "$tree" || { echo "a formatted tree failed"; exit 1; }

# Two unformatted files, one on each side of a formatted one: one
# clang-format for all must still name both.
printf 'int  Half ( int n ){return n/2;}\n' > "$tree/game/half.cpp"
printf 'int  Zero ( ){return 0;}\n' > "$tree/game/zero.cpp"
if out=$("$check" "$tree"); then
    echo "an unformatted file passed"
    exit 1
fi
for f in half zero; do
    grep -qx "not formatted: game/$f.cpp (clang-format -i game/$f.cpp)" <<<"$out" \
        || { echo "the failure did not name game/$f.cpp: $out"; exit 1; }
done
grep -q twice <<<"$out" && { echo "a formatted file was named: $out"; exit 1; }

# A style clang-format cannot read fails the check, and is told.
rm "$tree/game/half.cpp" "$tree/game/zero.cpp"
echo 'BasedOnStyle: NoSuchStyle' > "$tree/.clang-format"
if out=$("$check" "$tree" 2>&1); then
    echo "the check passed on a style clang-format cannot read"
    exit 1
fi
grep -q NoSuchStyle <<<"$out" || { echo "the failure did not tell why: $out"; exit 1; }
exit 0
