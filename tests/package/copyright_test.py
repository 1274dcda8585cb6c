#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""debian/copyright says of every file of the source package the licence
that the file's own SPDX lines or .reuse/dep5 say, as reuse reads them.

Usage: copyright_test.py SOURCE_DIR
Prints each file whose licences differ and exits 1 if there is any.
"""
import fnmatch
import os
import re
import subprocess
import sys

# dpkg-source leaves these out of the source package, so debian/copyright
# does not speak of them.
NOT_IN_SOURCE_PACKAGE = re.compile(r'(^|/)\.git')


def reuse_licences(root):
    spdx = subprocess.run(['reuse', '--root', root, 'spdx'], capture_output=True, text=True, check=True).stdout
    licences, name = {}, None
    for line in spdx.splitlines():
        key, _, value = line.partition(': ')
        if key == 'FileName':
            name = value[2:] if value.startswith('./') else value
            licences[name] = set()
        elif key == 'LicenseInfoInFile' and name is not None:
            licences[name].add(value)
    return licences


def copyright_stanzas(path):
    """The Files stanzas as (patterns, licence), in order: the last that matches a file says."""
    stanzas = []
    for paragraph in re.split(r'\n\s*\n', open(path, encoding='utf-8').read()):
        fields = dict(re.findall(r'^([\w-]+):[ \t]*((?:.*)(?:\n[ \t]+.*)*)', paragraph, re.M))
        if 'Files' in fields:
            stanzas.append((fields['Files'].split(), fields['License'].split('\n')[0].strip()))
    return stanzas


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    root = argv[1]
    stanzas = copyright_stanzas(os.path.join(root, 'debian', 'copyright'))
    faults = []
    for name, licences in sorted(reuse_licences(root).items()):
        if NOT_IN_SOURCE_PACKAGE.search(name):
            continue
        said = [licence for patterns, licence in stanzas if any(fnmatch.fnmatchcase(name, p) for p in patterns)]
        if not said:
            faults.append('%s: in no Files stanza of debian/copyright' % name)
        elif {said[-1]} != licences:
            faults.append('%s: debian/copyright says %s, the file %s' % (name, said[-1], ' and '.join(sorted(licences))))
    for fault in faults:
        print(fault)
    if not faults:
        print('debian/copyright agrees with the REUSE data')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
