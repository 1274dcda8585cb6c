# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run the program on a real X server: starts an
# Xvfb of their own and ends it with the test.
#   start_x_server FOLDER   sets DISPLAY_NAME (":N") and X_SERVER (its pid)
#   stop_x_server
#   first_frame LOG         true once the program's painting log shows the
#                           table's first frame flushed to its window
#
# A client reaches display N by the abstract socket of that name first,
# which every server on the machine shares, whereas the lock files and
# sockets in /tmp may be a sandbox's own: a number is free only when its
# abstract socket is. The server does not reset when its last client
# leaves, so the next program never meets it half reset.

x_socket_in_use() {
  grep -q "@/tmp/.X11-unix/X$1\$" /proc/net/unix || [[ -e /tmp/.X11-unix/X$1 || -e /tmp/.X$1-lock ]]
}

start_x_server() {
  local folder=$1 number=$((200 + BASHPID % 700)) tries i
  for ((tries = 0; tries < 20; tries++, number++)); do
    x_socket_in_use $number && continue
    Xvfb :$number -nolisten tcp -noreset -screen 0 1024x768x24 >"$folder/xvfb.log" 2>&1 &
    X_SERVER=$!
    for ((i = 0; i < 100; i++)); do
      grep -q "@/tmp/.X11-unix/X$number\$" /proc/net/unix && kill -0 "$X_SERVER" 2>/dev/null && break
      kill -0 "$X_SERVER" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$X_SERVER" 2>/dev/null && grep -q "@/tmp/.X11-unix/X$number\$" /proc/net/unix; then
      DISPLAY_NAME=:$number
      return 0
    fi
    stop_x_server
  done
  cat "$folder/xvfb.log" >&2
  echo "no X server" >&2
  return 1
}

stop_x_server() {
  if [[ -n ${X_SERVER:-} ]]; then
    kill "$X_SERVER" 2>/dev/null || true
    wait "$X_SERVER" 2>/dev/null || true
  fi
  X_SERVER=
}

first_frame() {
  grep -q 'Flushing QRegion.* of CTableDlg' "$1"
}
