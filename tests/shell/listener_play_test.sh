#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game played at random while an assistive technology listens to
# every key and window event: it ends normally with no sanitizer's report,
# which a sanitized build gives at its end for every leak it finds. Qt's
# own warnings about the listener's answers may come. Runs inside a
# session bus of its own, on an X server of its own.
# Usage: listener_play_test.sh PROGRAM RANDOM_CLICKS
set -uo pipefail
program=$1
clicks=$2
here=$(dirname "$0")
work=$(mktemp -d)
source "$here/x_server.sh"
listener=
finish() {
  [[ -n $listener ]] && kill "$listener" 2>/dev/null && wait "$listener" 2>/dev/null
  stop_x_server
  rm -rf "$work"
}
trap finish EXIT
start_x_server "$work" || exit 1
export DISPLAY=$DISPLAY_NAME
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
"$here/atspi_listener.py" "$work/ready" >"$work/listener.log" 2>&1 &
listener=$!
for ((i = 0; i < 300; i++)); do
  [[ -e $work/ready ]] && break
  kill -0 "$listener" 2>/dev/null || break
  sleep 0.1
done
if [[ ! -e $work/ready ]]; then
  echo "FAIL the listener did not start:" >&2
  cat "$work/listener.log" >&2
  exit 1
fi

QT_QPA_PLATFORM=xcb "$program" 2>"$work/err" &
game=$!
"$clicks" 7 90
played=$?
for ((i = 0; i < 300; i++)); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
kill -9 "$game" 2>/dev/null
wait "$game"
status=$?
if [[ $played -ne 0 || $status -ne 0 ]] || grep -qE 'Sanitizer|runtime error' "$work/err"; then
  echo "FAIL the game under a listener: status $status; standard error:" >&2
  cat "$work/err" >&2
  exit 1
fi
echo "ok a whole game under a listener, no sanitizer's report"
