#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the translation files against the sources and within themselves.

Each file must hold every text of the sources and no other, as lupdate
writes it (lupdate is run into a scratch copy), with every entry finished
and not empty, in as many plural forms as the language has, the same
numbered arguments (%1, %2, ...) and %n as its source, and one mnemonic
(&) where its source has one. Every text of the sources carries a
translator comment (//: where it is marked). A file none of whose entries
is finished yet, as tools/add-language writes it, is a language not yet
begun: it is told, and only held to be as lupdate writes it.

Usage: check_ts.py LUPDATE SOURCE_LIST INCLUDE_DIR TS_FILE... -- LUPDATE_OPTION...
Prints each fault and exits 1 if there is any.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def text_of(element):
    """The text of an element, a <byte value="xd"/> read as its character."""
    if element is None:
        return ''
    text = element.text or ''
    for child in element:
        if child.tag == 'byte':
            text += chr(int(child.get('value')[1:], 16))
        text += child.tail or ''
    return text


def messages(path):
    """(context, source, comment) -> message element, in file order."""
    found = {}
    for context in ET.parse(path).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            key = (name, text_of(message.find('source')), message.findtext('comment') or '')
            found[key] = message
    return found


def arguments(text):
    return sorted(set(re.findall(r'%(\d+)', text)))


def mnemonics(text):
    return len(re.findall(r'&(?!&)', text.replace('&&', '')))


def describe(key):
    context, source, _ = key
    return '%s: "%s"' % (context, source.replace('\n', '\\n').replace('\r', '\\r'))


def begun(message):
    translation = message.find('translation')
    return translation is not None and not translation.get('type')


def entry_faults(key, message):
    source = key[1]
    translation = message.find('translation')
    kind = translation.get('type') if translation is not None else 'missing'
    if kind:
        return ['%s is %s' % (describe(key), kind)]
    forms = [text_of(f) for f in translation.iter('numerusform')] if message.get('numerus') == 'yes' \
        else [text_of(translation)]
    faults = []
    for form in forms:
        if not form.strip():
            faults.append('%s has an empty translation' % describe(key))
        elif arguments(form) != arguments(source):
            faults.append('%s: "%s" has the arguments %s, its source %s'
                          % (describe(key), form, arguments(form), arguments(source)))
        elif ('%n' in source) != ('%n' in form):
            faults.append('%s: "%s" and its source differ in %%n' % (describe(key), form))
        elif mnemonics(form) != mnemonics(source):
            faults.append('%s: "%s" has %d mnemonics (&), its source %d'
                          % (describe(key), form, mnemonics(form), mnemonics(source)))
        elif form.count('\n') != source.count('\n'):
            faults.append('%s: its translation has %d lines, its source %d'
                          % (describe(key), form.count('\n') + 1, source.count('\n') + 1))
    return faults


def check(ts, lupdate, source_list, include_dir, options, scratch):
    faults = []
    name = os.path.basename(ts)
    language = ET.parse(ts).getroot().get('language') or ''
    if name != 'tarvo_%s.ts' % language:
        faults.append('%s: its language is "%s", its name should be tarvo_%s.ts' % (name, language, language))
    copy = os.path.join(scratch, name)
    shutil.copyfile(ts, copy)
    run = subprocess.run([lupdate, '-silent', *options, '-I', include_dir, '@' + source_list, '-ts', copy],
                         capture_output=True, text=True)
    if run.returncode != 0:
        return faults + ['lupdate failed on %s:\n%s' % (name, run.stderr)]
    have, want = messages(ts), messages(copy)
    if have and not any(begun(m) for m in have.values()):
        print('%s: not begun, %d texts to translate' % (name, len(have)))
        if open(ts, 'rb').read() != open(copy, 'rb').read():
            faults.append('%s is not as lupdate writes it: run cmake --build build --target update_translations'
                          % name)
        return faults
    faults += ['%s lacks %s' % (name, describe(k)) for k in want if k not in have]
    faults += ['%s holds %s, which the sources no longer have' % (name, describe(k)) for k in have if k not in want]
    faults += ['%s: %s has no translator comment (//: in the sources)' % (name, describe(k))
               for k, m in want.items() if not (m.findtext('extracomment') or '').strip()]
    for key, message in have.items():
        faults += ['%s: %s' % (name, f) for f in entry_faults(key, message)]
        if key in want and message.get('numerus') == 'yes':
            forms, needed = len(message.findall('.//numerusform')), len(want[key].findall('.//numerusform'))
            if forms != needed:
                faults.append('%s: %s has %d plural forms, the language %d' % (name, describe(key), forms, needed))
    if not faults and open(ts, 'rb').read() != open(copy, 'rb').read():
        faults.append('%s is not as lupdate writes it (its comments or order differ): '
                      'run cmake --build build --target update_translations' % name)
    return faults


def main(argv):
    if '--' not in argv or len(argv) < 5:
        print(__doc__, file=sys.stderr)
        return 2
    split = argv.index('--')
    lupdate, source_list, include_dir, *ts_files = argv[1:split]
    options = argv[split + 1:]
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        for ts in ts_files:
            faults += check(ts, lupdate, source_list, include_dir, options, scratch)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
