#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# A game that starts under an address space limit can be played to its
# end: from the smallest limit the game takes, which it names when it
# refuses a smaller one, up to 160 MiB, whole games played at random
# through the X server each end normally, with nothing said on the way.
# Each game on an X server of its own, some at a time.
# Usage: memory_limits_play_test.sh PROGRAM RANDOM_CLICKS
set -uo pipefail
program=$1
clicks=$2
name=$(basename "$program")
here=$(dirname "$0")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT

# The limit the game names when it refuses a start.
refused=$( (ulimit -v $((90 * 1024)) && exec env -i DISPLAY=:0 "$program") 2>&1 >/dev/null)
needed=$(sed -n "s/^$name: memory is limited to 90 MiB (ulimit -v), and the game needs about \([0-9]*\) MiB to start\$/\1/p" \
  <<<"$refused")
if [[ -z $needed ]]; then
  echo "FAIL at 90 MiB the game did not name the memory it needs:" >&2
  printf '%s\n' "$refused" >&2
  exit 1
fi
echo "the game needs about $needed MiB"

# One game under a limit in MiB, with the clicks of a seed; its report
# goes to a file of its own.
play() {
  local mib=$1 seed=$2
  local folder=$work/$mib-$seed
  mkdir -m 700 "$folder" "$folder/runtime"
  (
    source "$here/x_server.sh"
    trap stop_x_server EXIT
    start_x_server "$folder" || exit 1
    (ulimit -v $((mib * 1024)) &&
      exec env -i HOME="$folder" XDG_RUNTIME_DIR="$folder/runtime" DISPLAY="$DISPLAY_NAME" QT_QPA_PLATFORM=xcb \
        "$program") 2>"$folder/err" &
    local game=$!
    DISPLAY=$DISPLAY_NAME "$clicks" "$seed" 60 >"$folder/clicks"
    local played=$?
    for ((i = 0; i < 50; i++)); do
      kill -0 "$game" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$game" 2>/dev/null
    wait "$game"
    local status=$?
    if [[ $played -eq 0 && $status -eq 0 && ! -s $folder/err ]]; then
      echo "ok ulimit -v of $mib MiB, seed $seed: $(cat "$folder/clicks")"
    else
      echo "FAIL ulimit -v of $mib MiB, seed $seed: status $status, $(cat "$folder/clicks"); standard error:"
      cat "$folder/err"
    fi
  ) >"$folder/report" 2>&1
}

limits=("$needed" $((needed + 2)) $((needed + 4)) $((needed + 8)))
for ((mib = needed + 16; mib < 160; mib += 16)); do limits+=("$mib"); done
limits+=(160)
running=0
seed=1
for mib in "${limits[@]}"; do
  for _ in 1 2; do
    play "$mib" "$seed" &
    seed=$((seed + 1))
    if ((++running >= 6)); then
      wait -n
      running=$((running - 1))
    fi
  done
done
wait
cat "$work"/*/report
! grep -q '^FAIL' "$work"/*/report
