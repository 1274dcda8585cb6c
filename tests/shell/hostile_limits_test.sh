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
source "$here/start_outcome.sh"
finish() {
  [[ -n $app ]] && kill -9 "$app" 2>/dev/null
  stop_x_server
  rm -rf "$work"
}
trap finish EXIT
start_x_server "$work" || exit 1
mkdir -m 700 "$work/runtime" "$work/home"

failures=0
fail() {
  echo "FAIL $*" >&2
  failures=$((failures + 1))
}

# An address space limit in KiB, or none.
run() {
  local limit=$1
  shift
  [[ $limit != none ]] && limit="-v $limit"
  start_outcome "$limit" "$@"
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
