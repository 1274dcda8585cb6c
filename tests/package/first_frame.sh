#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a tarvo program offscreen and waits until the table window's first
# frame has been flushed, which Qt's painting log reports, and that it loaded
# no SVG code for that frame; then ends it.
# Usage: first_frame.sh PROGRAM [SECONDS]
set -euo pipefail
program=$1
seconds=${2:-20}
log=$(mktemp)
trap 'rm -f "$log"' EXIT

QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="qt.widgets.painting=true" "$program" 2>"$log" &
pid=$!
for ((i = 0; i < seconds * 10; i++)); do
  if grep -q 'Flushing QRegion.* of CTableDlg' "$log"; then
    # At ratio 1 the window shows the pixels kept at build time: its first
    # frame needs no SVG code, which would cost every start its loading.
    svg=$(grep -E "libQt6Svg|libqsvg" "/proc/$pid/maps" || true)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    if [[ -n $svg ]]; then
      echo "$program loaded SVG code for its first frame:" >&2
      echo "$svg" >&2
      exit 1
    fi
    echo "first frame of $program"
    exit 0
  fi
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "$program ended before its first frame:" >&2
    grep -v '^qt.widgets.painting' "$log" >&2 || true
    exit 1
  fi
  sleep 0.1
done
kill "$pid"
echo "no first frame of $program within $seconds s" >&2
exit 1
