# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The pictures as files, written into a folder or compared with what it
holds. The build compiles in every SVG of the folder, so the check also
names any SVG that is not written at all."""

import glob
import os


def write(folder, pictures):
    for name, text in pictures.items():
        with open(os.path.join(folder, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


def differing(folder, pictures):
    """The names of the files in folder that are not as they would be
    written, sorted: changed, missing, or an SVG that is not written at all."""
    names = set(pictures) | {os.path.basename(p) for p in glob.glob(os.path.join(folder, "*.svg"))}
    out = []
    for name in sorted(names):
        try:
            with open(os.path.join(folder, name), "rb") as f:
                held = f.read()
        except FileNotFoundError:
            held = None
        if name not in pictures or held != pictures[name].encode("utf-8"):
            out.append(name)
    return out
