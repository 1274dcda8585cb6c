#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that a screen reader is told where the table's controls are in
the screen's own pixels, at a device pixel ratio of 1 and of 2.

Usage: extents_on_atspi.py PROGRAM, on an X server with a session bus.

The program is started at each ratio; every window, place, label and
button is read over AT-SPI. The window must lie where the X server has it,
and at ratio 2 each control, from the window's corner, twice as far and
twice as large as at ratio 1 (within a pixel of rounding).
"""

import os
import re
import subprocess
import sys
import time

import pyatspi

ROLES = {"dialog", "filler", "label", "image", "push button"}


def read_table(program, ratio):
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=str(ratio),
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    game = subprocess.Popen([program], env=env)
    try:
        app = None
        for _ in range(200):
            try:
                app = next((a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == "tarvo"), None)
            except Exception:
                app = None
            if app is not None and app.childCount:
                break
            time.sleep(0.1)
        if app is None:
            raise SystemExit("FAILED: the game is not on the accessibility bus at ratio %s" % ratio)
        time.sleep(0.5)
        controls = []

        def walk(node, where):
            role = node.getRoleName()
            if role in ROLES:
                e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                # By its place in the tree: the cards dealt differ from run to run.
                controls.append(("%s %s" % (where, role), (e.x, e.y, e.width, e.height)))
            for i, child in enumerate(node):
                if child is not None and role in ROLES | {"application"}:
                    walk(child, "%s/%d" % (where, i))

        walk(app, "")
        out = subprocess.run(["xwininfo", "-name", "Tarvo game"], capture_output=True, text=True).stdout
        x = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", out).group(1))
        y = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", out).group(1))
        w = int(re.search(r"Width:\s+(\d+)", out).group(1))
        h = int(re.search(r"Height:\s+(\d+)", out).group(1))
        return controls, (x, y, w, h)
    finally:
        game.terminate()
        game.wait()


def main(program):
    faults = []
    at = {}
    for ratio in (1, 2):
        controls, window = read_table(program, ratio)
        dialog = controls[0][1]
        if dialog != window:
            faults.append("ratio %d: the window is told at %s, the X server has it at %s" % (ratio, dialog, window))
        at[ratio] = {name: (e[0] - dialog[0], e[1] - dialog[1], e[2], e[3]) for name, e in controls}
    if sorted(at[1]) != sorted(at[2]):
        faults.append("the controls differ between the ratios")
    for name, one in at[1].items():
        two = at[2].get(name)
        if two and any(abs(b - 2 * a) > 1 for a, b in zip(one, two)):
            faults.append("%s: %s at ratio 1, %s at ratio 2" % (name, one, two))
    print("%d controls compared" % len(at[1]))
    for fault in faults:
        print("FAILED:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
