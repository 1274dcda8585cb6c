#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on any C++ source under the given tree that clang-format would
# change, naming each file. Build folders are not sources.
# Usage: format_check.sh SOURCE_DIR
set -euo pipefail
cd "$1"
mapfile -d '' files < <(find . -path './build*' -prune -o -path './.git' -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if [[ ${#files[@]} -eq 0 ]]; then
    echo "no C++ sources under $1" >&2
    exit 1
fi
status=0
for f in "${files[@]}"; do
    if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
        echo "not formatted: ${f#./} (clang-format -i ${f#./})"
        status=1
    fi
done
exit $status
