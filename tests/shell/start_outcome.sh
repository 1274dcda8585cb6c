# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that start the program under hostile settings, after
# x_server.sh, with program, name and work set and the X server started:
#   start_outcome LIMITS [VARIABLE=VALUE...]
# starts the program with a fresh environment beside the variables given,
# under LIMITS ("none", or options of ulimit such as "-v 102400"), and
# sets OUTCOME to "ran" (its first frame, with no painting that failed),
# "ended" (status not 0, one line of its own) or what went wrong, and ERR
# to what it wrote on standard error. It ends within a second or so; the
# time allowed, START_SECONDS, is for a machine busy with builds.
START_SECONDS=${START_SECONDS:-20}
app=

start_outcome() {
  local limits=$1
  shift
  local log=$work/log
  # Emptied here, before the program starts: the last run's first frame is
  # no first frame of this one.
  : >"$log"
  (
    # shellcheck disable=SC2086
    [[ $limits != none ]] && ulimit $limits
    exec env -i HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" DISPLAY="$DISPLAY_NAME" \
      QT_QPA_PLATFORM=xcb QT_LOGGING_RULES="qt.widgets.painting=true" "$@" "$program"
  ) 2>>"$log" &
  app=$!
  local i status
  for ((i = 0; i < START_SECONDS * 10; i++)); do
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
    OUTCOME="hung for $START_SECONDS s"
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
