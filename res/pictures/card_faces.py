# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The card face: rim, corner indices, pip cards and aces."""

from card_style import CX, CY
from glyphs import INDEX_SUIT, INDEX_SUIT_Y, INDEX_X, rank_shape
from suits import SUIT_COLOUR, suit_shape
from svg_writer import num, path, use


def card_base():
    # A dark card under a white one reads as a 0.8 px rim, and two fills cost
    # less than one stroke.
    return ['<rect width="69" height="94" rx="4.4" fill="#3a3a3a"/>',
            '<rect x=".8" y=".8" width="67.4" height="92.4" rx="3.6" fill="#fff"/>']


PIP_SIZE = 12


def corner_def(rank, suit):
    """Rank and small suit as one path "c", used again turned by 180 degrees."""
    shape = rank_shape(rank) + suit_shape(suit, INDEX_X, INDEX_SUIT_Y, INDEX_SUIT)
    return path(shape, id="c", fill=SUIT_COLOUR[suit])


def corners():
    return [use("c"), use("c", transform=f"rotate(180 {num(CX)} {num(CY)})")]


# Pip centres: two outer columns and a middle one; rows run from 17 to 77 so
# the layout is symmetric about the card's centre at 47.
COL_L, COL_M, COL_R = CX - 14, CX, CX + 14
PIP_LAYOUT = {
    6: [(COL_L, 17), (COL_R, 17), (COL_L, 47), (COL_R, 47), (COL_L, 77), (COL_R, 77)],
    7: [(COL_L, 17), (COL_R, 17), (COL_M, 32), (COL_L, 47), (COL_R, 47),
        (COL_L, 77), (COL_R, 77)],
    8: [(COL_L, 17), (COL_R, 17), (COL_M, 32), (COL_L, 47), (COL_R, 47),
        (COL_M, 62), (COL_L, 77), (COL_R, 77)],
    9: [(COL_L, 17), (COL_R, 17), (COL_L, 37), (COL_R, 37), (COL_M, 47),
        (COL_L, 57), (COL_R, 57), (COL_L, 77), (COL_R, 77)],
    10: [(COL_L, 17), (COL_R, 17), (COL_M, 27), (COL_L, 37), (COL_R, 37),
         (COL_L, 57), (COL_R, 57), (COL_M, 67), (COL_L, 77), (COL_R, 77)],
}


def pip_card(rank, suit):
    body = card_base() + corners()
    for x, y in PIP_LAYOUT[int(rank)]:
        # Pips below the middle point down, as on a printed card.
        turn = {"transform": f"rotate(180 {num(x)} {num(y)})"} if y > CY else {}
        body.append(use("s", x=num(x), y=num(y), **turn))
    return [corner_def(rank, suit), path(suit_shape(suit, 0, 0, PIP_SIZE), id="s",
                                         fill=SUIT_COLOUR[suit])], body


def ace_card(suit):
    colour = SUIT_COLOUR[suit]
    body = card_base() + corners()
    if suit == "spades":
        body.append(path(suit_shape(suit, CX, CY, 38), fill=colour))
        body.append(path(suit_shape(suit, CX, CY - 1, 24), fill="none", stroke="#fff",
                         stroke_width=".9"))
    else:
        body.append(path(suit_shape(suit, CX, CY, 30), fill=colour))
    return [corner_def("A", suit)], body
