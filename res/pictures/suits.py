# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The four suit symbols, drawn in a 100 x 100 box, and their colours."""

from card_style import BLACK, RED
from geometry import arc, fill, transformed


def _curves(start, *segs):
    return [start] + [("C",) + s if len(s) == 3 else ("L",) + s for s in segs]


def _club():
    """Three leaves and a stem as one outline: one edge on each side of most
    rows, where overlapping circles would give the rasterizer six."""
    r, top, left, right = 21, (50, 26), (26, 59), (74, 59)
    return fill([(46.2, 64.7)] + arc(*left, r, r, -15.9, 67.7 - 360, 135)
                + arc(*top, r, r, 220.3, -40.3, 135) + arc(*right, r, r, 112.3, -164.2, 135)
                + [("C", (54.2, 80), (59, 90), (68, 97)), ("L", (32, 97)),
                   ("C", (41, 90), (45.8, 80), (46.2, 64.7))])


SUIT_SHAPES = {
    "hearts": [_curves((50, 94),
                       ((40, 80), (4, 58), (4, 30)), ((4, 16), (14, 6), (27, 6)),
                       ((39, 6), (47, 13), (50, 22)), ((53, 13), (61, 6), (73, 6)),
                       ((86, 6), (96, 16), (96, 30)), ((96, 58), (60, 80), (50, 94)))],
    "diamonds": [_curves((50, 2),
                         ((58, 18), (70, 35), (85, 50)), ((70, 65), (58, 82), (50, 98)),
                         ((42, 82), (30, 65), (15, 50)), ((30, 35), (42, 18), (50, 2)))],
    "spades": [_curves((50, 3),
                       ((57, 16), (70, 28), (82, 40)), ((91, 49), (96, 56), (96, 65)),
                       ((96, 77), (87, 85), (76, 85)), ((66, 85), (58, 80), (54, 73)),
                       ((55, 84), (59, 91), (67, 97)), ((33, 97),),
                       ((41, 91), (45, 84), (46, 73)), ((42, 80), (34, 85), (24, 85)),
                       ((13, 85), (4, 77), (4, 65)), ((4, 56), (9, 49), (18, 40)),
                       ((30, 28), (43, 16), (50, 3)))],
    "clubs": [_club()],
}

SUIT_COLOUR = {"hearts": RED, "diamonds": RED, "clubs": BLACK, "spades": BLACK}


def suit_shape(suit, cx, cy, size, flip=False):
    """A suit symbol of the given height centred on (cx, cy); flip turns it
    upside down, as on the lower half of a card."""
    s = (-size if flip else size) / 100.0
    return transformed(SUIT_SHAPES[suit], lambda x, y: (cx + (x - 50) * s, cy + (y - 50) * s))
