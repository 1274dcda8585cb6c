# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window's and the program's icons, on a 32 x 32 design grid with outlines
on whole pixels so they stay crisp at 16 and 32 px."""

from card_style import BLACK, RED
from geometry import polygon
from suits import suit_shape
from svg_writer import num, path


def _icon_card(x, y, w, h, angle, inner):
    cx, cy = x + w / 2, y + h / 2
    # Rim and face as two fills, as on the cards. The face has its corners
    # cut instead of rounded: the rim's round corners hide the difference, and
    # a round corner scaled up costs the rasterizer more than the rest.
    x0, y0, x1, y1, c = x + .5, y + .5, x + w - .5, y + h - .5, 1
    face = polygon((x0 + c, y0), (x1 - c, y0), (x1, y0 + c), (x1, y1 - c), (x1 - c, y1),
                   (x0 + c, y1), (x0, y1 - c), (x0, y0 + c))
    return ([f'<g transform="rotate({angle} {num(cx)} {num(cy)})">',
             f'<rect x="{num(x - .5)}" y="{num(y - .5)}" width="{w + 1}" height="{h + 1}" rx="2.5" fill="#202020"/>',
             path([face], fill="#fff")]
            + inner + ["</g>"])


def icon_window():
    return [], (_icon_card(3.5, 4.5, 15, 21, -12, [path(suit_shape("spades", 11, 15, 11), fill=BLACK)])
                + _icon_card(13.5, 6.5, 15, 21, 10, [path(suit_shape("hearts", 21, 17, 12), fill=RED)]))


def icon_program():
    body = ['<rect x="1" y="1" width="30" height="30" rx="5" fill="#4f7a5c"/>']
    body += _icon_card(5.5, 5.5, 13, 19, -10, [
        '<rect x="7.5" y="7.5" width="9" height="15" rx="1" fill="#2f5d8a"/>'])
    body += _icon_card(13.5, 7.5, 13, 19, 8, [path(suit_shape("spades", 20, 17, 10), fill=BLACK)])
    return [], body
