#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every language the program is translated into speaks in the
desktop entry and the metainfo too: the entry's Name, GenericName, Comment
and Keywords, and the metainfo's name, summary, each paragraph of its
description, the screenshot's caption and each release's notes. A language not yet begun (no entry of its .ts finished) is
not asked for.

Usage: desktop_languages.py DESKTOP_FILE METAINFO_FILE TS_FILE...
Prints each line missing and exits 1 if there is any.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_ts import begun  # noqa: E402

DESKTOP_KEYS = ['Name', 'GenericName', 'Comment', 'Keywords']
LANG = '{http://www.w3.org/XML/1998/namespace}lang'


def begun_languages(ts_files):
    for ts in ts_files:
        root = ET.parse(ts).getroot()
        if any(begun(m) for m in root.iter('message')):
            yield root.get('language')


def desktop_faults(path, language):
    keys = set(re.findall(r'^(\w+)\[([^\]]+)\]=.+$', open(path, encoding='utf-8').read(), re.M))
    return ['%s: no %s[%s]' % (os.path.basename(path), key, language)
            for key in DESKTOP_KEYS if (key, language) not in keys]


def metainfo_faults(path, language):
    component = ET.parse(path).getroot()
    name = os.path.basename(path)
    faults = ['%s: no <%s xml:lang="%s">' % (name, tag, language) for tag in ('name', 'summary')
              if not any(e.get(LANG) == language for e in component.findall(tag))]
    for where, tag, elements in translated_texts(component):
        english = sum(1 for e in elements if e.get(LANG) is None)
        translated = sum(1 for e in elements if e.get(LANG) == language)
        if translated != english:
            faults.append('%s: %d <%s xml:lang="%s"> in %s, %d in English'
                          % (name, translated, tag, language, where, english))
    return faults


def translated_texts(component):
    """Each group of texts that every language gives as English does: where, tag, elements."""
    yield 'the description', 'p', component.findall('description/p')
    yield 'the screenshot', 'caption', component.findall('screenshots/screenshot/caption')
    for release in component.findall('releases/release'):
        where = 'release %s' % release.get('version')
        yield where, 'p', release.findall('description/p')
        yield where, 'li', release.findall('description/ul/li')


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    desktop, metainfo, *ts_files = argv[1:]
    faults = []
    for language in begun_languages(ts_files):
        faults += desktop_faults(desktop, language) + metainfo_faults(metainfo, language)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
