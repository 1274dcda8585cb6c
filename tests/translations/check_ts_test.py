#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The translation check passes a good file and tells each fault of a
broken copy of it.

Usage: check_ts_test.py CHECK_TS GOOD_TS LUPDATE SOURCE_LIST INCLUDE_DIR -- LUPDATE_OPTION...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile


def first_translation(text, source):
    """The span of the translation of the message with this source."""
    at = text.index('<source>%s</source>' % source)
    start = text.index('<translation', at)
    return start, text.index('</translation>', start) + len('</translation>')


def replace_translation(text, source, translation):
    start, end = first_translation(text, source)
    return text[:start] + translation + text[end:]


def drop_message(text, source):
    at = text.index('<source>%s</source>' % source)
    start = text.rindex('<message', 0, at)
    end = text.index('</message>', at) + len('</message>\n')
    return text[:start] + text[end:]


def first_menu(good):
    """A menu entry: the whole match, its translation the second group."""
    return re.search(r'<source>(&amp;\w[^<]*)</source>\s*(?:<extracomment>[^<]*</extracomment>\s*)?'
                     r'<translation>([^<]*)</translation>', good)


def cases(good):
    message = re.search(r'<translation>([^<]*%2[^<]*)</translation>', good)
    menu = first_menu(good)
    return [
        ('a text of the sources missing', 'lacks', drop_message(good, 'Your move...')),
        ('a text gone from the sources', 'no longer have',
         good.replace('<name>Game</name>', '<name>Game</name>\n    <message>\n        <source>Gone</source>\n'
                      '        <translation>Weg</translation>\n    </message>', 1)),
        ('an unfinished entry', 'unfinished',
         replace_translation(good, 'Your move...', '<translation type="unfinished">x</translation>')),
        ('an empty entry', 'empty translation', replace_translation(good, 'Your move...', '<translation></translation>')),
        ('another numbered argument', 'arguments',
         good.replace(message.group(0), '<translation>%s</translation>' % message.group(1).replace('%2', '%3'), 1)),
        ('a plural form too few', 'plural forms',
         re.sub(r'(<translation>\s*<numerusform>[^<]*</numerusform>)\s*<numerusform>[^<]*</numerusform>', r'\1', good,
                count=1)),
        ('a change log cut to its first line', 'lines',
         re.sub(r'(<translation>[^<\n]*)<byte value="xd"/>\n.*?(</translation>)', r'\1\2', good, count=1, flags=re.S)),
        ('a menu item without its mnemonic', 'mnemonics',
         good.replace(menu.group(0), menu.group(0).replace(menu.group(2), menu.group(2).replace('&amp;', '')), 1)),
    ]


def run_check(check_ts, ts, rest):
    split = rest.index('--')
    lupdate, source_list, include_dir = rest[:split]
    run = subprocess.run([sys.executable, check_ts, lupdate, source_list, include_dir, ts, *rest[split:]],
                         capture_output=True, text=True)
    return run.returncode, run.stdout + run.stderr


def main(argv):
    check_ts, good_ts, *rest = argv[1:]
    good = open(good_ts, encoding='utf-8').read()
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        ts = os.path.join(scratch, os.path.basename(good_ts))
        shutil.copyfile(good_ts, ts)
        code, output = run_check(check_ts, ts, rest)
        if code != 0:
            failures.append('the good file failed:\n' + output)
        # A language just added, none of its entries finished, is told and passes.
        open(ts, 'w', encoding='utf-8').write(re.sub(r'<translation>', '<translation type="unfinished">', good))
        code, output = run_check(check_ts, ts, rest)
        if code != 0 or 'not begun' not in output:
            failures.append('a language not begun: exit %d, expected "not begun" in:\n%s' % (code, output))
        # The letter after the word, as Chinese, Japanese and Korean write a mnemonic.
        menu = first_menu(good)
        open(ts, 'w', encoding='utf-8').write(
            good.replace(menu.group(0), menu.group(0).replace(menu.group(2), 'ファイル(&amp;F)'), 1))
        code, output = run_check(check_ts, ts, rest)
        if code != 0:
            failures.append('a mnemonic after the word, "ファイル(&F)", failed:\n' + output)
        # A text marked in the sources without a comment for its translators.
        shutil.copyfile(good_ts, ts)
        bare = os.path.join(scratch, 'bare.cpp')
        open(bare, 'w').write('const char* t = QT_TRANSLATE_NOOP("Game", "Uncommented");\n')
        sources = os.path.join(scratch, 'sources.lst')
        open(sources, 'w').write(open(rest[1]).read() + bare + '\n')
        code, output = run_check(check_ts, ts, [rest[0], sources, *rest[2:]])
        if code != 1 or 'no translator comment' not in output:
            failures.append('a text without its comment: exit %d, expected "no translator comment" in:\n%s'
                            % (code, output))
        for name, expected, broken in cases(good):
            open(ts, 'w', encoding='utf-8').write(broken)
            code, output = run_check(check_ts, ts, rest)
            if code != 1 or expected not in output:
                failures.append('%s: exit %d, expected "%s" in:\n%s' % (name, code, expected, output))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
