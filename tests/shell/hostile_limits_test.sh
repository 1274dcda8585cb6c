#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Under hostile limits the program either runs or ends within seconds with
# one line saying why; it never hangs. On an X server of its own: address
# space limits by `ulimit -v` around what the game needs, and font
# configurations that are no file.
# Usage: hostile_limits_test.sh PROGRAM [--no-memory-limits]
# (a sanitized build cannot run under an address space limit at all)
set -uo pipefail
program=$1
memory_limits=${2:-}
name=$(basename "$program")
here=$(dirname "$0")
work=$(mktemp -d)
source "$here/x_server.sh"
app=
finish() {
  [[ -n $app ]] && kill -9 "$app" 2>/dev/null
  stop_x_server
  rm -rf "$work"
}
trap finish EXIT
start_x_server "$work" || exit 1
mkdir -m 700 "$work/runtime"

failures=0
fail() {
  echo "FAIL $*" >&2
  failures=$((failures + 1))
}

# Starts the program with the environment given, under an address space
# limit in KiB or none; OUTCOME becomes "ran" (its first frame, with no
# painting that failed), "ended" (not 0, one line of its own) or what went
# wrong. It ends within a second or so; the time allowed is for a machine
# busy with builds.
seconds=20
run() {
  local limit=$1
  shift
  local log=$work/log
  # Emptied here, before the program starts: the last run's first frame is
  # no first frame of this one.
  : >"$log"
  (
    [[ $limit != none ]] && ulimit -v "$limit"
    exec env -i HOME="$work" XDG_RUNTIME_DIR="$work/runtime" DISPLAY="$DISPLAY_NAME" \
      QT_QPA_PLATFORM=xcb QT_LOGGING_RULES="qt.widgets.painting=true" "$@" "$program"
  ) 2>>"$log" &
  app=$!
  local i status
  for ((i = 0; i < seconds * 10; i++)); do
    first_frame "$log" && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  ERR=$(grep -v '^qt.widgets.painting' "$log")
  if first_frame "$log"; then
    # Qt goes on when it cannot make the window's pixels, and paints nothing.
    sleep 0.5
    ERR=$(grep -v '^qt.widgets.painting' "$log")
    kill "$app"
    wait "$app" 2>/dev/null
    if grep -q 'QPainter' <<<"$ERR"; then OUTCOME="ran, painting nothing"; else OUTCOME=ran; fi
  elif kill -0 "$app" 2>/dev/null; then
    kill -9 "$app"
    wait "$app" 2>/dev/null
    OUTCOME="hung for $seconds s"
  else
    wait "$app"
    status=$?
    if [[ $status -ne 0 && $(wc -l <<<"$ERR") -eq 1 && $ERR == "$name: "* ]]; then
      OUTCOME=ended
    else
      OUTCOME="ended with status $status"
    fi
  fi
  app=
}

if [[ $memory_limits != --no-memory-limits ]]; then
  # From where Qt's plugins no longer load to well above what it needs.
  for mib in $(seq 80 4 120) 160; do
    run $((mib * 1024))
    case $OUTCOME in
      ran | ended) echo "ok ulimit -v of $mib MiB: $OUTCOME${ERR:+: $ERR}" ;;
      *) fail "ulimit -v of $mib MiB: $OUTCOME:"; printf '%s\n' "$ERR" >&2 ;;
    esac
    # Where the game was once left with no window and waiting for ever.
    if ((mib >= 90 && mib <= 100)) && [[ $OUTCOME != ended ]]; then
      fail "ulimit -v of $mib MiB: it runs, with less memory than it needs to start"
    fi
    if ((mib == 160)) && [[ $OUTCOME != ran ]]; then
      fail "ulimit -v of $mib MiB: the game does not start with memory to spare"
    fi
  done
  # At twice the size the pictures are rendered on threads of their own
  # after the first frame: those are what the memory runs out for.
  for mib in 112 120 200; do
    run $((mib * 1024)) QT_SCALE_FACTOR=2
    case $OUTCOME in
      ran | ended) echo "ok ulimit -v of $mib MiB at twice the size: $OUTCOME${ERR:+: $ERR}" ;;
      *) fail "ulimit -v of $mib MiB at twice the size: $OUTCOME:"; printf '%s\n' "$ERR" >&2 ;;
    esac
  done
fi

# Should fontconfig read /dev/zero after all, it would fill the machine's
# memory at some hundreds of MiB a second: a limit makes that end.
font_limit=none
[[ $memory_limits != --no-memory-limits ]] && font_limit=$((512 * 1024))
mkfifo "$work/fifo"
for setting in FONTCONFIG_FILE=/dev/zero FONTCONFIG_FILE=/dev/urandom FONTCONFIG_FILE="$work/fifo" \
  "FONTCONFIG_FILE=zero FONTCONFIG_PATH=/dev"; do
  read -r -a environment <<<"$setting"
  run $font_limit "${environment[@]}"
  if [[ $OUTCOME == ended && $ERR == *"font configuration"* ]]; then
    echo "ok $setting: $ERR"
  else
    fail "$setting: $OUTCOME:"
    printf '%s\n' "$ERR" >&2
  fi
done
# A file or a folder it reads as before.
run none FONTCONFIG_FILE=/etc/fonts/fonts.conf
[[ $OUTCOME == ran ]] || fail "FONTCONFIG_FILE=/etc/fonts/fonts.conf: $OUTCOME"
exit $((failures > 0))
