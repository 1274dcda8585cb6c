#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# With no display to open the program says so in one line on standard
# error and exits with status 1; the offscreen platform still starts it.
# Usage: no_display_test.sh PROGRAM FIRST_FRAME_SCRIPT
set -uo pipefail
program=$1
first_frame=$2
name=$(basename "$program")
expected="$name: cannot open a display: set DISPLAY or WAYLAND_DISPLAY"
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"

# An X display number that no server listens on.
dead=99
while [[ -e /tmp/.X11-unix/X$dead || -e /tmp/.X$dead-lock ]]; do dead=$((dead + 1)); done

failures=0
check() {
  local case=$1
  shift
  local err status
  err=$(cd "$runtime" && env -i "$@" "$program" 2>&1 >/dev/null)
  status=$?
  if [[ $status -ne 1 || "$err" != "$expected" ]]; then
    echo "FAIL $case: status $status, standard error:" >&2
    printf '%s\n' "$err" >&2
    failures=$((failures + 1))
  else
    echo "ok $case"
  fi
}

check "empty environment"
check "dead X display" DISPLAY=:$dead
check "Wayland session without its socket" XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-tarvo-none
check "Wayland platform chosen, no socket" QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$runtime"
check "X platform chosen, dead display" QT_QPA_PLATFORM=xcb DISPLAY=:$dead

if ! env -i PATH="$PATH" "$first_frame" "$program" 20; then
  echo "FAIL offscreen platform: no first frame" >&2
  failures=$((failures + 1))
fi
exit $((failures > 0))
