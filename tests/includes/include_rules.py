#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the house as the includes of its C++ sources and the links of
its CMake files draw it.

Usage: include_rules.py ROOT QT_HEADERS, the folder that holds a folder
for each Qt module's headers. Prints every broken rule and exits with
status 1 if there is any. A folder is the folder a file lies in
(ui/table), or that of the CMakeLists.txt that makes a target; it reaches
the folders of what it includes and of the targets it links, and theirs.

- Every include of the project's own is written from the project root;
  only the files moc writes are included by their own name.
- game/ includes nothing outside game/ but the standard library, and
  links nothing outside game/.
- render/, the bottom, includes and links nothing of the project outside
  itself.
- ui/opener stands on QtCore alone: it includes nothing of the project
  outside itself and no header of another Qt module, and links Qt6::Core
  and nothing else.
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
# Folders that need no Qt module but QtCore.
QTCORE_ONLY = ["ui/opener"]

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

# The commands that make a target, named by their first argument.
TARGET_COMMANDS = {"add_executable", "add_library", "qt_add_executable", "qt_add_library", "qt_add_plugin"}
LINK_KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE", "LINK_PUBLIC", "LINK_PRIVATE", "LINK_INTERFACE_LIBRARIES",
                 "debug", "optimized", "general"}
# CMake's bracket arguments and comments: [[...]], [=[...]=], #[[...]].
BRACKET = re.compile(r"\[(=*)\[")


def includes(text):
    """[(line number, quoted, name)] of the file's includes."""
    found = []
    for row, line in enumerate(text.split("\n")):
        match = INCLUDE.match(line)
        if match:
            found.append((row + 1, match.group(1) == '"', match.group(2)))
    return found


def commands(text):
    """[(line number, name, arguments)] of a CMake file's commands, the
    arguments unquoted and the comments gone."""
    found, at, end = [], 0, len(text)

    def bracket_end(start):
        match = BRACKET.match(text, start)
        close = text.find("]" + match.group(1) + "]", match.end())
        return end if close < 0 else close + len(match.group(1)) + 2

    def comment_end(start):
        if BRACKET.match(text, start + 1):
            return bracket_end(start + 1)
        close = text.find("\n", start)
        return end if close < 0 else close

    while at < end:
        if text[at] == "#":
            at = comment_end(at)
            continue
        name = re.compile(r"[A-Za-z_]\w*\s*\(").match(text, at)
        if not name:
            at += 1
            continue
        row = text.count("\n", 0, at) + 1
        arguments, depth, at = [], 1, name.end()
        while at < end and depth > 0:
            char = text[at]
            if char.isspace():
                at += 1
            elif char == "#":
                at = comment_end(at)
            elif char in "()":
                depth += 1 if char == "(" else -1
                at += 1
            elif char == '"':
                close = at + 1
                while close < end and text[close] != '"':
                    close += 2 if text[close] == "\\" else 1
                arguments.append(text[at + 1:close])
                at = close + 1
            elif BRACKET.match(text, at):
                close = bracket_end(at)
                arguments.append(text[at:close])
                at = close
            else:
                word = re.compile(r'[^\s()#"]+').match(text, at)
                arguments.append(word.group(0))
                at = word.end()
        found.append((row, name.group(0).rstrip("( \t\n").lower(), arguments))
    return found


def links(files):
    """[(folder, folder of the linked target or None, linked name, where)]
    of every library a target_link_libraries names. A target lies in the
    folder of the CMakeLists.txt that makes it; one made inside a function
    of its folder, whose name is not written out, lies where it is linked."""
    made, calls = {}, []
    for path in sorted(files):
        if os.path.basename(path) != "CMakeLists.txt":
            continue
        folder = os.path.dirname(path)
        for row, name, arguments in commands(files[path]):
            if name in TARGET_COMMANDS and arguments:
                made[arguments[0]] = folder
            elif name == "target_link_libraries" and arguments:
                calls.append((folder, f"{path}:{row}", arguments))
    found = []
    for folder, where, arguments in calls:
        source = made.get(arguments[0], folder)
        for linked in arguments[1:]:
            if linked not in LINK_KEYWORDS and not linked.startswith("$"):
                found.append((source, made.get(linked), linked, where))
    return found


def qt_modules(qt_headers):
    """{header name: module} of every Qt module's headers in qt_headers."""
    modules = {}
    for module in sorted(os.listdir(qt_headers)):
        if module.startswith("Qt") and os.path.isdir(os.path.join(qt_headers, module)):
            for name in os.listdir(os.path.join(qt_headers, module)):
                modules.setdefault(name, module)
    return modules


def module_of(name, modules):
    """The Qt module of an include, or None for one not of Qt."""
    top = name.split("/")[0]
    if "/" in name and top.startswith("Qt"):
        return top
    return modules.get(name)


def within(folder, top):
    return folder == top or folder.startswith(top + "/")


def top_of(folder):
    return folder.split("/")[0]


def edges(files, modules):
    """{folder: {folder it includes from: (file, line)}} and the problems
    of single includes, from {path from the root: text} and the Qt
    modules' headers."""
    graph, problems = {}, []
    for path in sorted(files):
        folder = os.path.dirname(path)
        graph.setdefault(folder, {})
        for row, quoted, name in includes(files[path]):
            where = f"{path}:{row}"
            if not quoted:
                if top_of(folder) == "game" and name not in STANDARD:
                    problems.append(f"{where}: game/ includes <{name}>, which is not the standard library")
                module = module_of(name, modules)
                if folder in QTCORE_ONLY and module not in (None, "QtCore"):
                    problems.append(f"{where}: {folder} includes <{name}> of {module}")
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
            if folder in QTCORE_ONLY and target != folder:
                problems.append(f'{where}: {folder} includes "{name}"')
            if target != folder:
                graph[folder].setdefault(target, where)
                graph.setdefault(target, {})
    for folder, target, name, where in links(files):
        graph.setdefault(folder, {})
        if top_of(folder) == "game" and (target is None or top_of(target) != "game"):
            problems.append(f"{where}: game/ links {name}")
        if top_of(folder) == "render" and target is not None and top_of(target) != "render":
            problems.append(f"{where}: render/ links {name}")
        if folder in QTCORE_ONLY and name != "Qt6::Core":
            problems.append(f"{where}: {folder} links {name}, not QtCore alone")
        if target is not None and target != folder:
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


def problems(files, modules):
    graph, found = edges(files, modules)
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
                if name.endswith((".cpp", ".h")) or name == "CMakeLists.txt":
                    path = os.path.join(base, name)
                    with open(path, encoding="utf-8") as f:
                        files[os.path.relpath(path, root).replace(os.sep, "/")] = f.read()
    return files


def main(args):
    if len(args) != 2:
        print("usage: include_rules.py ROOT QT_HEADERS", file=sys.stderr)
        return 2
    found = problems(sources(args[0]), qt_modules(args[1]))
    for problem in found:
        print(problem)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
