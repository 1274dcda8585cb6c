#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop check passes the real files and names each line a broken
copy of them lacks.

Usage: desktop_languages_test.py CHECK DESKTOP_FILE METAINFO_FILE TS_FILE...
"""
import os
import re
import subprocess
import sys
import tempfile


def run(check, desktop, metainfo, ts_files):
    done = subprocess.run([sys.executable, check, desktop, metainfo, *ts_files], capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


def main(argv):
    check, desktop, metainfo, *ts_files = argv[1:]
    failures = []
    code, output = run(check, desktop, metainfo, ts_files)
    if code != 0:
        failures.append('the real files failed:\n' + output)
    entry, info = open(desktop, encoding='utf-8').read(), open(metainfo, encoding='utf-8').read()
    cases = [
        ('a desktop key missing', 'no Comment[de]', re.sub(r'^Comment\[de\]=.*\n', '', entry, flags=re.M), info),
        ('a summary missing', 'no <summary xml:lang="de">', entry,
         re.sub(r'\s*<summary xml:lang="de">[^<]*</summary>', '', info)),
        ('a paragraph missing', '<p xml:lang="de"> in the description', entry,
         re.sub(r'\s*<p xml:lang="de">[^<]*</p>', '', info, count=1)),
        ('a caption missing', '<caption xml:lang="de"> in the screenshot', entry,
         re.sub(r'\s*<caption xml:lang="de">[^<]*</caption>', '', info)),
        ('a release note missing', '<li xml:lang="de"> in release 0.2', entry,
         re.sub(r'\s*<li xml:lang="de">[^<]*</li>', '', info, count=1)),
    ]
    with tempfile.TemporaryDirectory() as scratch:
        for name, expected, broken_entry, broken_info in cases:
            d, m = os.path.join(scratch, os.path.basename(desktop)), os.path.join(scratch, os.path.basename(metainfo))
            open(d, 'w', encoding='utf-8').write(broken_entry)
            open(m, 'w', encoding='utf-8').write(broken_info)
            code, output = run(check, d, m, ts_files)
            if code != 1 or expected not in output:
                failures.append('%s: exit %d, expected "%s" in:\n%s' % (name, code, expected, output))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
