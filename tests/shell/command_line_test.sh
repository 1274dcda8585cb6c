#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line answers without a display: --help and --version on
# standard output with status 0, a mistake named in one line on standard
# error with status 2. Qt's own options still reach Qt.
# Usage: command_line_test.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2
name=$(basename "$program")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL $*" >&2
  failures=$((failures + 1))
}

# args | status | standard output | standard error; "~" before a text
# makes it a pattern, one line each.
usage="~^Usage: $name \\[OPTION\\]\\.\\.\\..*--help.*--version.*-platform NAME.*-display DISPLAY.*-style STYLE"
cases=(
  "--help|0|$usage|"
  "-h|0|$usage|"
  "--version|0|$name $version|"
  "--bogus|2||$name: unknown option '--bogus'. Try '$name --help'."
  "-x|2||$name: unknown option '-x'. Try '$name --help'."
  "--platform=offscreen|2||$name: unknown option '--platform=offscreen'. Try '$name --help'."
  "stray|2||$name: unexpected argument 'stray'. Try '$name --help'."
  "-platform|2||$name: option '-platform' needs a value. Try '$name --help'."
  "-style fusion --version|0|$name $version|"
  "--bogus --help|2||$name: unknown option '--bogus'. Try '$name --help'."
  "-- --help|2||$name: unexpected argument '--help'. Try '$name --help'."
  "-- -platform offscreen|2||$name: unexpected argument '-platform'. Try '$name --help'."
  "-- stray|2||$name: unexpected argument 'stray'. Try '$name --help'."
  "--version --|0|$name $version|"
)
matches() {
  local text=$1 want=$2
  if [[ $want == "~"* ]]; then
    [[ $(tr '\n' ' ' <<<"$text") =~ ${want:1} ]]
  else
    [[ $text == "$want" ]]
  fi
}
for row in "${cases[@]}"; do
  IFS='|' read -r args want_status want_out want_err <<<"$row"
  read -r -a argv <<<"$args"
  out=$(cd "$work" && env -i "$program" "${argv[@]}" 2>"$work/err")
  status=$?
  err=$(cat "$work/err")
  if [[ $status -ne $want_status ]] || ! matches "$out" "$want_out" || ! matches "$err" "$want_err"; then
    fail "'$args': status $status, standard output:"
    printf '%s\n' "$out" "standard error:" "$err" >&2
  else
    echo "ok '$args'"
  fi
done

# An answer that cannot be written is no answer.
if env -i "$program" --help >/dev/full 2>/dev/null; then
  fail "--help into a full disk: status 0"
fi

# With no display at all, only Qt's reading of -platform can start the
# game; -style, -reverse and the joined -style= are Qt's too.
for args in "-platform offscreen" "--platform offscreen -style fusion -reverse" "-style=fusion -platform offscreen" \
  "-platform offscreen --"; do
  read -r -a argv <<<"$args"
  log=$work/frame.log
  : >"$log"
  (cd "$work" && exec env -i QT_LOGGING_RULES="qt.widgets.painting=true" "$program" "${argv[@]}") 2>>"$log" &
  pid=$!
  for ((i = 0; i < 200; i++)); do
    grep -q 'Flushing QRegion.* of CTableDlg' "$log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if grep -q 'Flushing QRegion.* of CTableDlg' "$log"; then
    echo "ok '$args' starts the game"
  else
    fail "'$args': no first frame:"
    grep -v '^qt.widgets.painting' "$log" >&2
  fi
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
done
exit $((failures > 0))
