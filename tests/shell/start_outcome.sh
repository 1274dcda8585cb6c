# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that start the program under hostile settings, after
# x_server.sh, with program, name and work set and the X server started:
#   start_outcome LIMITS [VARIABLE=VALUE...] [-- ARGUMENT...]
# starts the program with a fresh environment beside the variables given,
# and the arguments given,
# under LIMITS ("none", or options of ulimit such as "-v 102400"), and
# sets OUTCOME to "ran" (its first frame, with no painting that failed),
# "ended" (status not 0, one line of its own) or what went wrong, and ERR
# to what it wrote on standard error. It ends within a second or so; the
# time allowed, START_SECONDS, is for a machine busy with builds.
START_SECONDS=${START_SECONDS:-20}
app=

start_outcome() {
  local limits=$1 variables=() arguments=()
  shift
  while (($# > 0)) && [[ $1 != -- ]]; do
    variables+=("$1")
    shift
  done
  (($# > 0)) && shift
  arguments=("$@")
  local log=$work/log
  # Emptied here, before the program starts: the last run's first frame is
  # no first frame of this one.
  : >"$log"
  # The limits are set by a shell that then becomes the program, so that
  # they bind the program alone: under 16 KiB of stack env itself died now
  # and then, as the kernel takes up to 8 KiB of a program's stack at random.
  # shellcheck disable=SC2016
  env -i HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" DISPLAY="$DISPLAY_NAME" \
    QT_QPA_PLATFORM=xcb QT_LOGGING_RULES="qt.widgets.painting=true" "${variables[@]}" "$BASH" -c \
    '[[ $1 == none ]] || ulimit $1 || exit 125; shift; exec "$@"' limits "$limits" "$program" "${arguments[@]}" \
    2>>"$log" &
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
