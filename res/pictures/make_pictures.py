#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes every card picture and icon of the game as SVG into this folder.

Run it after changing a design; the SVGs it writes are committed, so the build
itself needs no Python. With --check it writes nothing and compares instead:
it names every committed file that differs from what it would write and exits
with status 1. Only the standard library is used, and the output is
deterministic: the same script always writes the same bytes.

The parts: geometry (outlines), path_parser and svg_writer (path text in and
out), card_style, suits, glyphs, card_faces, court_cards, backs and icons (the
designs), picture_map (which card or back each number shows, read from the
game's own numbers) and resources (the files).

The pictures are parsed and drawn while the game starts, so they are kept
cheap for Qt's SVG renderer: no text (the indices are our own glyph
outlines), few elements, shapes repeated through <use>, compact path data,
thin outlines only where a shape would not read without one, and no path
that spans the whole card with many edges (the rasterizer slows down on
those). Everything stays inside SVG Tiny 1.2: no filters, masks, clip paths,
patterns or CSS.
"""

import os
import sys

sys.dont_write_bytecode = True  # nothing but the pictures lands in this folder

import resources  # noqa: E402
from backs import felt, marbled_back, striped_back  # noqa: E402
from card_faces import ace_card, pip_card  # noqa: E402
from court_cards import COURT_FIGURES, court_card  # noqa: E402
from icons import icon_program, icon_window  # noqa: E402
from picture_map import card_pictures, named_pictures  # noqa: E402
from svg_writer import svg  # noqa: E402


def pictures():
    """Every picture by its file name."""
    out = {}
    for number, (rank, suit) in sorted(card_pictures().items()):
        if rank in COURT_FIGURES:
            defs, body = court_card(rank, suit)
        elif rank == "A":
            defs, body = ace_card(suit)
        else:
            defs, body = pip_card(rank, suit)
        out[f"{number}.svg"] = svg(body, defs=defs)
    named = named_pictures()
    for name, make in (("kStripedBack", striped_back), ("kMarbledBack", marbled_back), ("kFelt", felt)):
        defs, body = make()
        out[f"{named[name]}.svg"] = svg(body, defs=defs)
    for name, make in (("kWindowIcon", icon_window), ("kProgramIcon", icon_program)):
        defs, body = make()
        out[f"icon-{named[name]}.svg"] = svg(body, 32, 32, defs)
    return out


def main(args):
    here = os.path.dirname(os.path.abspath(__file__))
    if args == ["--check"]:
        differing = resources.differing(here, pictures())
        for name in differing:
            print(f"differs from what make_pictures.py writes: {name}")
        return 1 if differing else 0
    if args:
        print("usage: make_pictures.py [--check]", file=sys.stderr)
        return 2
    resources.write(here, pictures())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
