#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# On an X display with no session bus the program starts none: run to its
# first frame with a fresh HOME, it leaves HOME empty, no dbus-launch was
# asked for and no process of it is left. A user's bus in the runtime
# folder it still finds and uses.
# Usage: session_bus_test.sh PROGRAM
set -uo pipefail
program=$1
here=$(dirname "$0")
work=$(mktemp -d)
source "$here/x_server.sh"
app=
bus=
tag=tarvo-session-bus-test-$$
finish() {
  for pid in $app $bus; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  stop_x_server
  rm -rf "$work"
}
trap finish EXIT
start_x_server "$work" || exit 1

# The D-Bus library runs dbus-launch from its own folder and, when that is
# missing, from PATH: this one stands in where there is none and says it
# was asked.
mkdir "$work/bin"
cat >"$work/bin/dbus-launch" <<SCRIPT
#!/bin/sh
echo "\$*" >>"$work/dbus-launch.calls"
exit 1
SCRIPT
chmod +x "$work/bin/dbus-launch"

failures=0
fail() {
  echo "FAIL $*" >&2
  failures=$((failures + 1))
}

# Runs the program to its first frame with a fresh HOME, and the given
# environment beside.
run_game() {
  rm -rf "$work/home" "$work/dbus-launch.calls"
  mkdir -m 700 "$work/home"
  # Emptied before the start: the last run's first frame is not this one's.
  : >"$work/log"
  env -i PATH="$work/bin:/usr/bin:/bin" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    DISPLAY="$DISPLAY_NAME" QT_QPA_PLATFORM=xcb TARVO_TEST_TAG=$tag \
    QT_LOGGING_RULES="qt.widgets.painting=true" "$@" "$program" 2>>"$work/log" &
  app=$!
  # Time for a machine busy with builds.
  for ((i = 0; i < 200; i++)); do
    first_frame "$work/log" && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  first_frame "$work/log" || { fail "no first frame"; grep -v '^qt.widgets.painting' "$work/log" >&2; }
}
end_game() {
  kill "$app" 2>/dev/null
  wait "$app" 2>/dev/null
  app=
}

# Every process still running that was started from the game's environment.
tagged_processes() {
  grep -lsa "TARVO_TEST_TAG=$tag" /proc/[0-9]*/environ | cut -d/ -f3
}

mkdir -m 700 "$work/runtime"
run_game
end_game
sleep 0.5
[[ -e $work/dbus-launch.calls ]] && fail "no bus: dbus-launch was asked for: $(cat "$work/dbus-launch.calls")"
left=$(find "$work/home" -mindepth 1)
[[ -n $left ]] && fail "no bus: HOME is not empty:"$'\n'"$left"
left=$(tagged_processes)
if [[ -n $left ]]; then
  fail "no bus: processes left:"
  ps -o pid,args -p "$(tr '\n' ',' <<<"$left" | sed 's/,$//')" >&2
  kill $left 2>/dev/null
fi
[[ $failures -eq 0 ]] && echo "ok no session bus: none started, nothing written"

# The stand-in sees an asked-for autolaunch, where there is no real one.
if [[ ! -x /usr/bin/dbus-launch ]]; then
  run_game DBUS_SESSION_BUS_ADDRESS=autolaunch:
  end_game
  if [[ -e $work/dbus-launch.calls ]]; then
    echo "ok an autolaunch asked for by the user is seen"
  else
    fail "the stand-in dbus-launch saw no autolaunch asked for by the user"
  fi
fi

# The user's bus in the runtime folder, where the library finds it with no
# address set: the game must still connect to it.
address=unix:path=$work/runtime/bus
dbus-daemon --session --address="$address" --nofork --nopidfile >"$work/bus.log" 2>&1 &
bus=$!
for ((i = 0; i < 100; i++)); do
  [[ -S $work/runtime/bus ]] && break
  sleep 0.1
done
run_game
connected=
for name in $(dbus-send --bus="$address" --print-reply --dest=org.freedesktop.DBus \
  /org/freedesktop/DBus org.freedesktop.DBus.ListNames | grep -o '":[0-9.]*"' | tr -d '"'); do
  pid=$(dbus-send --bus="$address" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetConnectionUnixProcessID string:"$name" 2>/dev/null | awk '/uint32/ { print $2 }')
  [[ $pid == "$app" ]] && connected=$name
done
end_game
if [[ -n $connected ]]; then
  echo "ok the user's bus in the runtime folder is used ($connected)"
else
  fail "the game did not connect to the user's bus in the runtime folder"
fi
exit $((failures > 0))
