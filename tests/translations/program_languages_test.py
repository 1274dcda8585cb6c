#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the real program under several languages, as a desktop would set
them, and reads a menu, a label and a message of its window (through a
probe plugin that Qt loads into it): each must be its language's
translation, or the English as written.

Usage: program_languages_test.py PROGRAM PLUGIN_DIR TS_DIR
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_ts import messages, text_of  # noqa: E402

# The texts read, by context and source.
READ = [('menu', 'TableMenu', '&File'), ('label', 'TableDialog', '<-- master card'),
        ('message', 'Game', 'Sorry, not implemented yet :(')]

CASES = [
    ('German by LANGUAGE', {'LANGUAGE': 'de', 'LANG': 'de_DE.UTF-8'}, 'de'),
    ('French by LC_ALL', {'LC_ALL': 'fr_FR.UTF-8', 'LANG': 'de_DE.UTF-8'}, 'fr'),
    ('French after a language without a translation', {'LANGUAGE': 'sw:fr:de', 'LANG': 'C'}, 'fr'),
    ('Polish after a code Qt does not know', {'LANGUAGE': 'csb:pl', 'LANG': 'C'}, 'pl'),
    ('European Portuguese', {'LANG': 'pt_PT.UTF-8'}, 'pt_PT'),
    ('Singapore Chinese reads Simplified Chinese', {'LANG': 'zh_SG.UTF-8'}, 'zh_CN'),
    ('C', {'LANG': 'C'}, None),
    ('British English', {'LANG': 'en_GB.UTF-8'}, None),
    ('English before German', {'LANGUAGE': 'en:de', 'LANG': 'de_DE.UTF-8'}, None),
]


def expected(ts_dir, language):
    if language is None:
        return {kind: source for kind, _, source in READ}
    found = messages(os.path.join(ts_dir, 'tarvo_%s.ts' % language))
    return {kind: text_of(found[(context, source, '')].find('translation')) for kind, context, source in READ}


def run(program, plugins, variables):
    env = {k: v for k, v in os.environ.items() if k not in ('LANGUAGE', 'LANG', 'LC_ALL', 'LC_MESSAGES')}
    env.update(variables, QT_QPA_PLATFORM='offscreen', QT_QPA_GENERIC_PLUGINS='tarvoprobe', QT_PLUGIN_PATH=plugins)
    done = subprocess.run([program], env=env, capture_output=True, text=True, timeout=30)
    seen = {}
    for line in done.stdout.splitlines():
        kind, _, text = line.partition(': ')
        seen.setdefault(kind, []).append(text.replace('\\n', '\n'))
    return done.returncode, seen, done.stderr


def main(argv):
    program, plugins, ts_dir = argv[1:4]
    failures = []
    for name, variables, language in CASES:
        code, seen, errors = run(program, plugins, variables)
        if code != 0 or not seen:
            failures.append('%s: exit %d, read %s\n%s' % (name, code, seen, errors))
            continue
        for kind, text in expected(ts_dir, language).items():
            if text not in seen.get(kind, []):
                failures.append('%s: no %s "%s" among %s' % (name, kind, text, seen.get(kind)))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
