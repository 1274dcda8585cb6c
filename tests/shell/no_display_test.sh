#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# When no platform starts, the program says why in one line on standard
# error and exits with status 1: no display, a display it cannot open, a
# platform plugin it does not have. The offscreen platform still starts it.
# Usage: no_display_test.sh PROGRAM FIRST_FRAME_SCRIPT
set -uo pipefail
program=$1
first_frame=$2
name=$(basename "$program")
# Each names only the variables of the platforms tried.
no_x="$name: cannot open a display: set DISPLAY"
no_wayland="$name: cannot open a display: set WAYLAND_DISPLAY"
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"

# An X display number that no server listens on.
dead=99
while [[ -e /tmp/.X11-unix/X$dead || -e /tmp/.X$dead-lock ]]; do dead=$((dead + 1)); done

failures=0
# case | the line expected, or after "~" its pattern | the environment and
# arguments.
check() {
  local case=$1 expected=$2
  shift 2
  local err status
  err=$(cd "$runtime" && env -i "$@" 2>&1 >/dev/null)
  status=$?
  local match=0
  if [[ $expected == "~"* ]]; then
    [[ $err =~ ${expected:1} ]] && match=1
  else
    [[ $err == "$expected" ]] && match=1
  fi
  if [[ $status -ne 1 || $match -ne 1 ]]; then
    echo "FAIL $case: status $status, standard error:" >&2
    printf '%s\n' "$err" >&2
    failures=$((failures + 1))
  else
    echo "ok $case"
  fi
}

dead_line="$name: cannot open display :$dead"
# Qt's own plugins, in order, however Qt listed them.
unknown="~^$name: unknown platform plugin 'bogus' \\(available: ([a-z-]+, )*offscreen, ([a-z-]+, )*xcb(, [a-z-]+)*\\)\$"
check "empty environment" "$no_x" "$program"
check "X platform chosen, no display" "$no_x" QT_QPA_PLATFORM=xcb "$program"
check "Wayland platform chosen, no socket" "$no_wayland" QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$runtime" "$program"
check "Wayland platform chosen, no socket, DISPLAY set" "$no_wayland" \
  QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$runtime" DISPLAY=:$dead "$program"
check "Wayland session, neither display set" "$name: cannot open a display: set WAYLAND_DISPLAY or DISPLAY" \
  XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$runtime" "$program"
check "dead X display" "$dead_line" DISPLAY=:$dead "$program"
check "X platform chosen, dead display" "$dead_line" QT_QPA_PLATFORM=xcb DISPLAY=:$dead "$program"
check "dead X display by -display" "$dead_line" "$program" -platform xcb -display :$dead
check "Wayland session without its socket" "$name: cannot open display wayland-tarvo-none" \
  XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-tarvo-none "$program"
check "unknown platform" "$unknown" QT_QPA_PLATFORM=bogus DISPLAY=:$dead "$program"
check "unknown platform by -platform" "$unknown" "$program" -platform bogus
check "unknown platform before a dead display" "$unknown" QT_QPA_PLATFORM="bogus;xcb" DISPLAY=:$dead "$program"

if ! env -i PATH="$PATH" "$first_frame" "$program" 20; then
  echo "FAIL offscreen platform: no first frame" >&2
  failures=$((failures + 1))
fi
exit $((failures > 0))
