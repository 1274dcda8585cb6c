#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Every start in a hostile environment ends within seconds in the table's
# first frame or in one line that names the cause, with status 1; none
# hangs or crashes. On an X server of its own, one row a setting.
# Usage: hostile_environment_test.sh PROGRAM [--no-stack-limits]
# (a sanitized build needs more stack than the game itself)
set -uo pipefail
program=$1
stack_limits=${2:-}
name=$(basename "$program")
here=$(dirname "$0")
work=$(mktemp -d)
source "$here/x_server.sh"
source "$here/start_outcome.sh"
listener=
daemon=
half_buses=
a11y_daemon=
buses=()
launchers=()
finish() {
  [[ -n $app ]] && kill -9 "$app" 2>/dev/null
  for pid in $listener $daemon $half_buses $a11y_daemon "${launchers[@]}" "${buses[@]}"; do
    kill -CONT "$pid" 2>/dev/null
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  stop_x_server
  rm -rf "$work"
}
trap finish EXIT
start_x_server "$work" || exit 1
mkdir -m 700 "$work/runtime" "$work/home"
host=$(uname -n)

# Sockets that take every connection and never answer: a session bus and
# a session manager gone silent.
python3 -c '
import socket, sys, time
sockets = []
for path in sys.argv[1:]:
    s = socket.socket(socket.AF_UNIX)
    s.bind(path)
    s.listen(64)
    sockets.append(s)
open(sys.argv[1] + ".ready", "w").close()
time.sleep(600)
' "$work/silent-bus" "$work/silent-manager" &
listener=$!
# A real bus, stopped.
dbus-daemon --session --address="unix:path=$work/stopped-bus" --nofork --nopidfile >/dev/null 2>&1 &
daemon=$!
# Buses that answer the greeting, or also the hello, and no more.
"$here/half_answering_bus.py" "$work/greeting-bus" "$work/hello-bus" &
half_buses=$!
# Real buses, one with its accessibility bus launcher stopped, one with
# the launcher's own bus stopped. Started with no display, the launchers
# write no address on the X server's root window for the other rows; their
# buses' sockets go in runtime folders of their own.
for bus in launcher-stopped a11y-stopped; do
  dbus-daemon --session --address="unix:path=$work/$bus" --nofork --nopidfile >/dev/null 2>&1 &
  buses+=($!)
done
for ((i = 0; i < 100; i++)); do
  [[ -e $work/silent-bus.ready && -S $work/stopped-bus && -e $work/greeting-bus.ready && -S $work/launcher-stopped &&
    -S $work/a11y-stopped ]] && break
  sleep 0.1
done
kill -STOP "$daemon"
a11y_bus() {
  dbus-send --bus="unix:path=$work/$1" --print-reply=literal --reply-timeout=5000 --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' '
}
for bus in launcher-stopped a11y-stopped; do
  mkdir -m 700 "$work/$bus-runtime"
  env -u DISPLAY HOME="$work/$bus-runtime" XDG_RUNTIME_DIR="$work/$bus-runtime" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$work/$bus" /usr/libexec/at-spi-bus-launcher >/dev/null 2>&1 &
  launchers+=($!)
done
stopped_a11y_bus=
for ((i = 0; i < 200; i++)); do
  [[ -n $(a11y_bus launcher-stopped) ]] && stopped_a11y_bus=$(a11y_bus a11y-stopped)
  [[ -n $stopped_a11y_bus ]] && break
  sleep 0.1
done
# The launcher's one child, the accessibility bus.
a11y_daemon=$(ps -o pid= --ppid "${launchers[1]}" | tr -d ' ')
if [[ -z $stopped_a11y_bus || -z $a11y_daemon ]]; then
  echo "FAIL the accessibility bus launchers did not start" >&2
  exit 1
fi
kill -STOP "${launchers[0]}" "$a11y_daemon"

mkfifo "$work/fifo"
# A font configuration that includes a device, and one whose included
# folder holds a link to one.
mkdir "$work/fonts.d"
ln -s /dev/zero "$work/fonts.d/10-zero.conf"
for include in /dev/zero "$work/fonts.d"; do
  cat >"$work/includes-$(basename "$include").conf" <<XML
<?xml version="1.0"?>
<fontconfig>
  <!-- <include>/dev/null</include> is a comment -->
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <include>$include</include>
</fontconfig>
XML
done

# name | limits ("none" or ulimit's options) | variables and, after "--",
# the program's arguments, by spaces | the
# outcome: "ran" (the game says nothing; Qt may warn), "ran, saying TEXT"
# or "ended, saying TEXT", where TEXT, a pattern, is the line after
# "$name: ".
bus_line="does not answer: going on without it, so no screen reader can follow the game"
rows=(
  "X authority from /dev/zero|none|XAUTHORITY=/dev/zero|ended, saying the X authority file /dev/zero (XAUTHORITY) is not a file"
  "X authority from /dev/urandom|none|XAUTHORITY=/dev/urandom|ended, saying the X authority file /dev/urandom (XAUTHORITY) is not a file"
  "X authority from a FIFO|none|XAUTHORITY=$work/fifo|ended, saying the X authority file $work/fifo (XAUTHORITY) is not a file"
  "X authority in HOME linked to /dev/zero|none|HOME_LINK=.Xauthority|ended, saying the X authority file $work/home/.Xauthority is not a file"
  "X authority from /dev/zero, offscreen|none|XAUTHORITY=/dev/zero QT_QPA_PLATFORM=offscreen|ran"
  "X authority from /dev/zero, -platform offscreen|none|XAUTHORITY=/dev/zero -- -platform offscreen|ran"
  "X authority from /dev/zero, --platform offscreen|none|XAUTHORITY=/dev/zero -- --platform offscreen|ran"
  "X authority from /dev/zero, -platform xcb over offscreen|none|XAUTHORITY=/dev/zero QT_QPA_PLATFORM=offscreen -- -platform xcb|ended, saying the X authority file /dev/zero (XAUTHORITY) is not a file"
  "X authority from /dev/zero, -platform offscreen after a title of -platform xcb|none|XAUTHORITY=/dev/zero -- -title -platform -platform offscreen|ran"
  "font configuration including /dev/zero|none|FONTCONFIG_FILE=$work/includes-zero.conf|ended, saying the font configuration /dev/zero, included from $work/includes-zero.conf, is not a file"
  "font configuration including a folder with a link to /dev/zero|none|FONTCONFIG_FILE=$work/includes-fonts.d.conf|ended, saying the font configuration $work/fonts.d/10-zero.conf, included from $work/fonts.d, is not a file"
  "user's font configuration linked to /dev/zero|none|HOME_LINK=.config/fontconfig/fonts.conf|ended, saying the font configuration $work/home/.config/fontconfig/fonts.conf, included from /etc/fonts/conf.d/50-user.conf, is not a file"
  "silent session bus|none|DBUS_SESSION_BUS_ADDRESS=unix:path=$work/silent-bus|ran, saying the session bus unix:path=$work/silent-bus $bus_line"
  "silent bus after one that is not there|none|DBUS_SESSION_BUS_ADDRESS=unix:path=$work/none;unix:path=$work/silent-bus|ran, saying the session bus unix:path=$work/none;unix:path=$work/silent-bus $bus_line"
  "silent bus in the runtime folder|none|RUNTIME_BUS=$work/silent-bus|ran, saying the session bus unix:path=$work/runtime/bus $bus_line"
  "stopped bus daemon|none|DBUS_SESSION_BUS_ADDRESS=unix:path=$work/stopped-bus|ran, saying the session bus unix:path=$work/stopped-bus $bus_line"
  "session bus that answers the greeting only|none|DBUS_SESSION_BUS_ADDRESS=unix:path=$work/greeting-bus|ran, saying the session bus unix:path=$work/greeting-bus $bus_line"
  "session bus that answers the hello only|none|DBUS_SESSION_BUS_ADDRESS=unix:path=$work/hello-bus|ran, saying the session bus unix:path=$work/hello-bus $bus_line"
  "stopped accessibility bus launcher|none|DBUS_SESSION_BUS_ADDRESS=unix:path=$work/launcher-stopped|ran, saying the accessibility bus launcher on the session bus unix:path=$work/launcher-stopped $bus_line"
  "stopped accessibility bus|none|DBUS_SESSION_BUS_ADDRESS=unix:path=$work/a11y-stopped|ran, saying the accessibility bus $stopped_a11y_bus $bus_line"
  "silent accessibility bus by AT_SPI_BUS_ADDRESS|none|AT_SPI_BUS_ADDRESS=unix:path=$work/silent-bus|ran, saying the accessibility bus unix:path=$work/silent-bus (AT_SPI_BUS_ADDRESS) $bus_line"
  "accessibility bus by AT_SPI_BUS_ADDRESS that answers the greeting only|none|AT_SPI_BUS_ADDRESS=unix:path=$work/greeting-bus|ran, saying the accessibility bus unix:path=$work/greeting-bus (AT_SPI_BUS_ADDRESS) $bus_line"
  "silent session bus beside a working accessibility bus by AT_SPI_BUS_ADDRESS|none|DBUS_SESSION_BUS_ADDRESS=unix:path=$work/silent-bus AT_SPI_BUS_ADDRESS=unix:path=$work/launcher-stopped|ran"
  "silent session manager|none|SESSION_MANAGER=local/$host:$work/silent-manager,unix/$host:$work/silent-manager|ran"
  "stack of 16 KiB|-s 16|-|ended, saying the stack is limited to 16 KiB (ulimit -s), and the game needs 256 KiB"
  "stack of 32 KiB|-s 32|-|ended, saying the stack is limited to 32 KiB (ulimit -s), and the game needs 256 KiB"
  "stack of 96 KiB|-s 96|-|ended, saying the stack is limited to 96 KiB (ulimit -s), and the game needs 256 KiB"
  "stack of 256 KiB|-s 256|-|ran"
  "4 free descriptors|-n 7|-|ended, saying too few file descriptors: * of 7 free (ulimit -n), and the game needs 32"
  "6 free descriptors|-n 9|-|ended, saying too few file descriptors: * of 9 free (ulimit -n), and the game needs 32"
  "over 32 free descriptors|-n 40|-|ran"
  "scale factor 0|none|QT_SCALE_FACTOR=0|ended, saying QT_SCALE_FACTOR=0 is outside the scales a screen can show, 0.1 to 10"
  "scale factor nan|none|QT_SCALE_FACTOR=nan|ended, saying QT_SCALE_FACTOR=nan is outside the scales a screen can show, 0.1 to 10"
  "scale factor 1e9|none|QT_SCALE_FACTOR=1e9|ended, saying QT_SCALE_FACTOR=1e9 is outside the scales a screen can show, 0.1 to 10"
  "scale factor 0.0001|none|QT_SCALE_FACTOR=0.0001|ended, saying QT_SCALE_FACTOR=0.0001 is outside the scales a screen can show, 0.1 to 10"
  "scale factor -1|none|QT_SCALE_FACTOR=-1|ended, saying QT_SCALE_FACTOR=-1 is outside the scales a screen can show, 0.1 to 10"
  "scale factor 0.5|none|QT_SCALE_FACTOR=0.5|ran"
  "scale factor that is no number|none|QT_SCALE_FACTOR=big|ran"
  "screen scale factor 0|none|QT_SCREEN_SCALE_FACTORS=screen=0|ended, saying QT_SCREEN_SCALE_FACTORS=screen=0 is outside the scales a screen can show, 0.1 to 10"
  "font DPI 100000|none|QT_FONT_DPI=100000|ended, saying QT_FONT_DPI=100000 is more than a screen can show, at most 960"
  "font DPI 192|none|QT_FONT_DPI=192|ran"
)

failures=0
for row in "${rows[@]}"; do
  IFS='|' read -r case limits variables want <<<"$row"
  [[ $stack_limits == --no-stack-limits && $limits == "-s "* ]] && continue
  environment=()
  arguments=()
  rm -rf "$work/home" "$work/runtime"
  mkdir -m 700 "$work/home" "$work/runtime"
  for variable in $variables; do
    if ((${#arguments[@]} > 0)); then
      arguments+=("$variable")
      continue
    fi
    case $variable in
      -) ;;
      --) arguments=(--) ;;
      HOME_LINK=*)
        mkdir -p "$(dirname "$work/home/${variable#*=}")"
        ln -s /dev/zero "$work/home/${variable#*=}"
        ;;
      RUNTIME_BUS=*) ln -s "${variable#*=}" "$work/runtime/bus" ;;
      *) environment+=("$variable") ;;
    esac
  done
  start_outcome "$limits" "${environment[@]}" "${arguments[@]}"
  said=${ERR#"$name: "}
  case $want in
    ran) ok=$([[ $OUTCOME == ran && $ERR != *"$name: "* ]] && echo 1) ;;
    "ran, saying "*) ok=$([[ $OUTCOME == ran && $ERR == "$name: "${want#ran, saying } ]] && echo 1) ;;
    "ended, saying "*) ok=$([[ $OUTCOME == ended && $ERR == "$name: "${want#ended, saying } ]] && echo 1) ;;
  esac
  if [[ -n $ok ]]; then
    echo "ok $case: $OUTCOME${ERR:+: $said}"
  else
    echo "FAIL $case: $OUTCOME, not $want; standard error:" >&2
    printf '%s\n' "$ERR" >&2
    failures=$((failures + 1))
  fi
done
exit $((failures > 0))
