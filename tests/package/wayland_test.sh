#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a headless Wayland compositor in a runtime folder of its own, runs
# the program on it natively until its first frame has been handed to the
# compositor, then ends both. On the way it checks what the desktop relies
# on: the window's app id names the desktop entry, and its size is fixed.
# Usage: wayland_test.sh PROGRAM [SECONDS]
set -euo pipefail
program=$1
seconds=${2:-20}
runtime=$(mktemp -d)
socket=tarvo-test
log=$runtime/program.log
weston=
app=
finish() {
  for pid in $app $weston; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$runtime"
}
trap finish EXIT
fail() {
  echo "$*" >&2
  grep -v -e '^\[' -e '^qt.widgets.painting' "$log" >&2 || true
  exit 1
}

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=$socket \
  --no-config --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston=$!
for ((i = 0; i < 100; i++)); do
  [[ -S $runtime/$socket ]] && break
  sleep 0.1
done
[[ -S $runtime/$socket ]] || { cat "$runtime/weston.log" >&2; echo "no compositor" >&2; exit 1; }

# The protocol log shows what the program asks of the compositor; the
# painting log when Qt flushes the window's backing store.
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland \
  WAYLAND_DEBUG=1 QT_LOGGING_RULES="qt.widgets.painting=true" "$program" 2>"$log" &
app=$!

# The first frame: the table's flush, then a buffer attached to a surface and
# the surface committed, which is when the compositor may show it.
first_frame() {
  awk '/Flushing QRegion.* of CTableDlg/ { flushed = 1 }
       flushed && /wl_surface@[0-9]+\.attach\(wl_buffer/ { attached = 1 }
       attached && /wl_surface@[0-9]+\.commit\(\)/ { found = 1; exit }
       END { exit !found }' "$log"
}
for ((i = 0; i < seconds * 10; i++)); do
  first_frame && break
  kill -0 "$app" 2>/dev/null || fail "$program ended before its first frame on Wayland"
  sleep 0.1
done
first_frame || fail "no first frame of $program on Wayland within $seconds s"

grep -q 'xdg_toplevel@[0-9]*\.set_app_id("org.example.tarvo")' "$log" ||
  fail "the window's app id does not name the desktop entry org.example.tarvo"
min=$(grep -m1 -o 'xdg_toplevel@[0-9]*\.set_min_size([0-9]*, [0-9]*)' "$log" | grep -o '(.*)')
max=$(grep -m1 -o 'xdg_toplevel@[0-9]*\.set_max_size([0-9]*, [0-9]*)' "$log" | grep -o '(.*)')
[[ -n "$min" && "$min" == "$max" ]] || fail "the window is not of fixed size: min $min, max $max"
echo "first frame of $program on Wayland, window of fixed size $min"
