#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on any C++ source under the given tree that clang-format would
# change, naming each file. Build folders are not sources. One clang-format
# for every file: started once per file, the check took ten times as long.
# Usage: format_check.sh SOURCE_DIR
set -euo pipefail
cd "$1"
mapfile -d '' files < <(find . -path './build*' -prune -o -path './.git' -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if [[ ${#files[@]} -eq 0 ]]; then
    echo "no C++ sources under $1" >&2
    exit 1
fi
if errors=$(clang-format --dry-run --Werror --ferror-limit=1 "${files[@]}" 2>&1 >/dev/null); then
    exit 0
fi
# Each file it would change opens a line "FILE:LINE:COLUMN: error: code
# should be clang-formatted"; any other failure is told as it is.
mapfile -t unformatted < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$errors" | uniq)
if [[ ${#unformatted[@]} -eq 0 ]]; then
    echo "clang-format failed: $errors" >&2
    exit 1
fi
for f in "${unformatted[@]}"; do
    echo "not formatted: ${f#./} (clang-format -i ${f#./})"
done
exit 1
