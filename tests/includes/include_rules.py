#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the house as the includes of its C++ sources draw it.

Usage: include_rules.py ROOT. Prints every broken rule and exits with
status 1 if there is any. A folder is the folder a file lies in
(ui/table); it reaches the folders of what it includes, and theirs.

- Every include of the project's own is written from the project root;
  only the files moc writes are included by their own name.
- game/ includes nothing outside game/ but the standard library.
- render/, the bottom, includes nothing of the project outside itself.
- res/ reaches nothing in ui/, not even through another folder.
- The program (game/, render/, res/, ui/) reaches nothing of tests/ or
  bench/.
- No circle of folders: no folder reaches itself.
"""

import os
import re
import sys

FOLDERS = ["game", "render", "res", "ui", "tests", "bench"]
PROGRAM = ["game", "render", "res", "ui"]

STANDARD = set("""
algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv chrono cinttypes
climits clocale cmath compare complex concepts condition_variable coroutine csetjmp csignal cstdarg cstddef
cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype deque exception execution filesystem format
forward_list fstream functional future initializer_list iomanip ios iosfwd iostream istream iterator latch
limits list locale map memory memory_resource mutex new numbers numeric optional ostream queue random ranges
ratio regex scoped_allocator semaphore set shared_mutex source_location span sstream stack stdexcept
stop_token streambuf string string_view syncstream system_error thread tuple type_traits typeindex typeinfo
unordered_map unordered_set utility valarray variant vector version
""".split())

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def includes(text):
    """[(line number, quoted, name)] of the file's includes."""
    found = []
    for row, line in enumerate(text.split("\n")):
        match = INCLUDE.match(line)
        if match:
            found.append((row + 1, match.group(1) == '"', match.group(2)))
    return found


def within(folder, top):
    return folder == top or folder.startswith(top + "/")


def top_of(folder):
    return folder.split("/")[0]


def edges(files):
    """{folder: {folder it includes from: (file, line)}} and the problems
    of single includes, from {path from the root: text}."""
    graph, problems = {}, []
    for path in sorted(files):
        folder = os.path.dirname(path)
        graph.setdefault(folder, {})
        for row, quoted, name in includes(files[path]):
            where = f"{path}:{row}"
            if not quoted:
                if top_of(folder) == "game" and name not in STANDARD:
                    problems.append(f"{where}: game/ includes <{name}>, which is not the standard library")
                continue
            if name.endswith(".moc"):
                continue
            if top_of(name) not in FOLDERS or "/" not in name:
                problems.append(f'{where}: "{name}" is not written from the project root')
                continue
            target = os.path.dirname(name)
            if top_of(folder) == "game" and top_of(target) != "game":
                problems.append(f'{where}: game/ includes "{name}"')
            if top_of(folder) == "render" and top_of(target) != "render":
                problems.append(f'{where}: render/ includes "{name}"')
            if target != folder:
                graph[folder].setdefault(target, where)
                graph.setdefault(target, {})
    return graph, problems


def path_to(graph, start, goal):
    """The folders from start to the first folder goal accepts, each step by
    an include; None when there is no such path."""
    before, queue = {start: None}, [start]
    for folder in queue:
        for target in sorted(graph.get(folder, {})):
            if goal(target):
                steps = [target, folder]
                while before[steps[-1]] is not None:
                    steps.append(before[steps[-1]])
                return steps[::-1]
            if target not in before:
                before[target] = folder
                queue.append(target)
    return None


def shown(graph, steps):
    return ", ".join(f"{a} -> {b} ({graph[a][b]})" for a, b in zip(steps, steps[1:]))


def circles(graph):
    """One circle through each group of folders that reach each other."""
    found, seen = [], set()
    for folder in sorted(graph):
        if folder in seen:
            continue
        steps = path_to(graph, folder, lambda target, folder=folder: target == folder)
        if steps:
            found.append(steps)
            seen.update(steps)
    return found


def problems(files):
    graph, found = edges(files)
    for folder in sorted(graph):
        if within(folder, "res"):
            steps = path_to(graph, folder, lambda target: within(target, "ui"))
            if steps:
                found.append(f"{folder} reaches {steps[-1]}: {shown(graph, steps)}")
        if top_of(folder) in PROGRAM:
            steps = path_to(graph, folder, lambda target: top_of(target) in ("tests", "bench"))
            if steps:
                found.append(f"{folder} reaches {steps[-1]}: {shown(graph, steps)}")
    for steps in circles(graph):
        found.append(f"a circle of folders: {shown(graph, steps)}")
    return found


def sources(root):
    files = {}
    for folder in FOLDERS:
        for base, dirs, names in os.walk(os.path.join(root, folder)):
            dirs[:] = sorted(d for d in dirs if d not in ("corpus", "__pycache__"))
            for name in sorted(names):
                if name.endswith((".cpp", ".h")):
                    path = os.path.join(base, name)
                    with open(path, encoding="utf-8") as f:
                        files[os.path.relpath(path, root).replace(os.sep, "/")] = f.read()
    return files


def main(args):
    if len(args) != 1:
        print("usage: include_rules.py ROOT", file=sys.stderr)
        return 2
    found = problems(sources(args[0]))
    for problem in found:
        print(problem)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
