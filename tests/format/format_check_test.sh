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

printf 'int  Half ( int n ){return n/2;}\n' > "$tree/game/half.cpp"
if out=$("$check" "$tree"); then
    echo "an unformatted file passed"
    exit 1
fi
grep -qx 'not formatted: game/half.cpp (clang-format -i game/half.cpp)' <<<"$out" \
    || { echo "the failure did not name the file: $out"; exit 1; }
grep -q twice <<<"$out" && { echo "a formatted file was named: $out"; exit 1; }
exit 0
