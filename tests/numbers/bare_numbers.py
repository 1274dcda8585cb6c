#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Names every control or picture number written as a bare number in the
C++ sources, in place of its name from game/resource_ids.h.

Usage: bare_numbers.py ROOT. Prints file:line: number for each and exits
with status 1 if there is any.

Comments are left out, string literals are read ("EnableButton(1029, off)"
is a number written bare). Numbers that are plainly something else are
left out too: positions and sizes (a template's x, y, width and height, a
dialog template's size, QRect, QSize, QPoint and their like), times
(milliseconds, qWait, setInterval, timeouts), and factors (next to * or /,
as in 64 * 1024). Whatever else matches and is no number of the windows is
listed in ALLOWED with the whole line it stands on.
"""

import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "res", "pictures"))

import picture_map  # noqa: E402

FOLDERS = ["game", "render", "res", "ui", "tests", "bench"]
# The header itself, and the test that pins it to the numbers the windows
# must have.
OWNERS = {"game/resource_ids.h", "tests/game/resource_ids_test.cpp"}

# Lines whose numbers are counts, not numbers of the windows: path, line.
ALLOWED = {
    ("bench/engine/event_count.cpp", "const int games = argc > 1 ? std::atoi(argv[1]) : 1000;"),
    ("tests/ui/window_soak_test.cpp", "const unsigned r = m_choices.Below(1000);"),
}

CONTROLS = set(range(1000, 1039))

# Calls whose arguments are geometry or times: every number in them goes.
UNITS = re.compile(r"\b(?:Q(?:Rect|Size|Point|Margins)F?(?:\s+\w+)?|MapDialogRect|milliseconds|seconds|"
                   r"qWait|qSleep|setInterval|singleShot|\w+_WITH_TIMEOUT)\s*\(")
# Template shorthands: the id, then x, y, width and height.
CONTROL = re.compile(r"\b(?:Picture|Icon|Text|Button|Edit)Control\s*\(")
DIALOG = re.compile(r"\bDialogTemplate\s+\w+\s*\{")
NUMBER = re.compile(r"(?<![\w.])\d+(?![\w.])")
FACTOR = re.compile(r"[*/]\s*$")


def picture_numbers(root):
    header = os.path.join(root, "game", "resource_ids.h")
    return set(picture_map.card_pictures(header)) | set(picture_map.named_pictures(header).values())


def code_only(text):
    """text with its comments blanked (line breaks kept) and its literals kept."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def closing(text, start):
    """The index of the bracket that closes the one before start."""
    depth = 1
    for i in range(start, len(text)):
        if text[i] in "({[":
            depth += 1
        elif text[i] in ")}]":
            depth -= 1
            if depth == 0:
                return i
    return len(text)


def blank(text, start, end):
    return text[:start] + re.sub(r"\d", "0", text[start:end]) + text[end:]


def without_units(text):
    """text with the numbers of geometry and times turned into zeros."""
    for call in UNITS.finditer(text):
        text = blank(text, call.end(), closing(text, call.end()))
    for call in CONTROL.finditer(text):
        args = call.end()
        end = closing(text, args)
        comma = [m.start() for m in re.finditer(",", text[args:end])]
        if len(comma) >= 5:
            text = blank(text, args + comma[0], args + comma[4])
    for dialog in DIALOG.finditer(text):
        text = blank(text, dialog.end(), closing(text, dialog.end()))
    return text


def bare_numbers(path, text, numbers):
    """[(line number, number)] of every number of numbers written bare."""
    lines = text.split("\n")
    found = []
    for row, line in enumerate(without_units(code_only(text)).split("\n")):
        if (path, lines[row].strip()) in ALLOWED:
            continue
        for match in NUMBER.finditer(line):
            if int(match.group()) not in numbers or FACTOR.search(line[:match.start()]):
                continue
            if re.match(r"\s*[*/]", line[match.end():]):
                continue
            found.append((row + 1, int(match.group())))
    return found


def sources(root):
    for folder in FOLDERS:
        for base, dirs, files in os.walk(os.path.join(root, folder)):
            dirs[:] = sorted(d for d in dirs if d not in ("corpus", "__pycache__"))
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    path = os.path.join(base, name)
                    yield os.path.relpath(path, root).replace(os.sep, "/"), path


def main(args):
    if len(args) != 1:
        print("usage: bare_numbers.py ROOT", file=sys.stderr)
        return 2
    root = args[0]
    numbers = CONTROLS | picture_numbers(root)
    found = 0
    for name, path in sources(root):
        if name in OWNERS:
            continue
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for row, number in bare_numbers(name, text, numbers):
            print(f"{name}:{row}: {number}")
            found += 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
