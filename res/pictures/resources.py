# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The pictures as files: the SVGs and the Qt resource list that compiles
them in, written into a folder or compared with what it holds."""

import glob
import os

QRC = "pictures.qrc"


def qrc(names):
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/pictures">']
    lines += [f"    <file>{name}</file>" for name in names]
    lines += ["</qresource>", "</RCC>", ""]
    return "\n".join(lines)


def files(pictures):
    """Every file by name: the pictures and the resource list."""
    out = dict(pictures)
    out[QRC] = qrc(sorted(pictures))
    return out


def write(folder, pictures):
    for name, text in files(pictures).items():
        with open(os.path.join(folder, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


def differing(folder, pictures):
    """The names of the files in folder that are not as they would be
    written, sorted: changed, missing, or an SVG that is not written at all."""
    wanted = files(pictures)
    names = set(wanted) | {os.path.basename(p) for p in glob.glob(os.path.join(folder, "*.svg"))}
    out = []
    for name in sorted(names):
        try:
            with open(os.path.join(folder, name), "rb") as f:
                held = f.read()
        except FileNotFoundError:
            held = None
        if name not in wanted or held != wanted[name].encode("utf-8"):
            out.append(name)
    return out
