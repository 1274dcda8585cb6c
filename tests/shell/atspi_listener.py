#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""An assistive technology at its smallest: turns accessibility on for the
session, as a screen reader does, and listens to every key and to the
windows' events, until it is ended. Writes READY once it listens.

Usage: atspi_listener.py READY
"""

import subprocess
import sys
import time

import pyatspi


def main():
    # The accessibility bus and its registry start on the first call.
    for _ in range(100):
        try:
            if pyatspi.Registry.getDesktop(0) is not None:
                break
        except Exception:
            pass
        time.sleep(0.1)
    subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                    "variant:boolean:true"], check=True, stdout=subprocess.DEVNULL)
    pyatspi.Registry.registerKeystrokeListener(lambda event: False, mask=pyatspi.allModifiers(),
                                               kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT))
    pyatspi.Registry.registerEventListener(lambda event: None, "window", "object:state-changed:focused")
    with open(sys.argv[1], "w"):
        pass
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
