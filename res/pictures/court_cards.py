# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Court cards: a framed panel holding a half-length figure, drawn in the
panel's own coordinates (43 wide, 42 high down to the middle line) and
repeated upside down below the middle, as on a real court card. Each figure is
a few flat layers, one element per colour wherever the stacking allows; shapes
that would be covered by a later layer are cut back to what shows."""

import math

from card_faces import card_base, corner_def, corners
from card_style import BLUE, COURT_RED, CX, CY, GOLD, GREEN, INK, PANEL, SKIN
from geometry import arc, circle, dot, ellipse, fill, point_at, polygon, rect
from glyphs import INDEX_SUIT
from path_parser import parse as _p
from suits import SUIT_COLOUR, suit_shape
from svg_writer import num, path, use


PANEL_X, PANEL_Y, PANEL_W, PANEL_H = 13, 5, 43, 84

def _face(cx, cy, rx, ry, neck=None):
    """Face outline; with neck = (x0, x1, y) the outline runs on down the neck,
    so one stroked contour draws both."""
    if not neck:
        return [ellipse(cx, cy, rx, ry)]
    x0, x1, y = neck
    a0 = -math.degrees(math.acos((x0 - cx) / rx))        # lower left of the face
    a1 = -math.degrees(math.acos((x1 - cx) / rx))
    return [fill([(x0, y), ("L", point_at(cx, cy, rx, ry, a0))] + arc(cx, cy, rx, ry, a0, a1 - 360)
                 + [("L", (x1, y))])]


def _king():
    return [
        path(_p("M3,42 L4,31 C5,27 9,25 14,24 L29,24 C34,25 38,27 39,31 L40,42 Z"),
             fill=COURT_RED, stroke=INK, stroke_width=".5"),
        # ermine collar
        path(_p("M8,27.5 C12,24.5 16,23.5 21.5,23.5 C27,23.5 31,24.5 35,27.5 L33.5,30 "
                "C30,28 26,27 21.5,27 C17,27 13,28 9.5,30 Z"), fill="#fff"),
        # hair and beard in one piece, behind the face
        path(_p("M15.6,12 C15,17 15.5,21 16.9,23 L16.9,17.5 C17.5,23 19.5,26 21.5,27 "
                "C23.5,26 25.5,23 26.1,17.5 L26.1,23 C27.5,21 28,17 27.4,12 Z"), fill="#7a4a22"),
        # the face stops where the beard begins
        path(_p("M16.9,17.5 C16.4,13.8 18.5,10.9 21.5,10.9 C24.5,10.9 26.6,13.8 26.1,17.5 "
                "C24.5,19.5 23,20 21.5,20 C20,20 18.5,19.5 16.9,17.5 Z"),
             fill=SKIN, stroke=INK, stroke_width=".4"),
        # eyes, moustache and the spots of the ermine
        path([dot(19.7, 15.4, .6), dot(23.3, 15.4, .6),
              rect(12, 26.6, 12.9, 28.1), rect(17, 25.3, 17.9, 26.8),
              rect(25.1, 25.3, 26, 26.8), rect(30.1, 26.6, 31, 28.1)]
             + _p("M18.6,19.6 C20,18 23,18 24.4,19.6 C23,18.9 20,18.9 18.6,19.6 Z"), fill=INK),
        # sceptre behind the shoulder, the front band, and the crown
        path([rect(35.4, 12, 36.6, 26), circle(36, 10.6, 1.9), rect(35.6, 5.6, 36.4, 8.7),
              rect(34.8, 6.4, 37.2, 7.2), polygon((19, 27), (24, 27), (24.5, 42), (18.5, 42))]
             + _p("M15,11.5 L14.6,3.5 L18.2,7.2 L21.5,1.6 L24.8,7.2 L28.4,3.5 L28,11.5 Z")
             + [rect(14.8, 9.6, 28.2, 12), dot(14.6, 3.3, .9), dot(21.5, 1.6, .9),
                dot(28.4, 3.3, .9)],
             fill=GOLD),
    ]


def _queen():
    return [
        # hair falling to the shoulders, with the fringe; the face is cut to
        # the hairline, so one piece does for both
        path(_p("M14.5,14 C13.5,20 12.5,26 10,31 L33,31 C30.5,26 29.5,20 28.5,14 "
                "C28,9 25,7.5 21.5,7.5 C18,7.5 15,9 14.5,14 Z"), fill="#c8891e"),
        path(_p("M4,42 L5,32 C6,28 10,26 15,25.5 L28,25.5 C33,26 37,28 38,32 L39,42 Z"),
             fill=BLUE, stroke=INK, stroke_width=".5"),
        # flower stem
        path(_p("M8.1,41 C8.1,35 8.6,30 9.4,25 L10.2,25.1 C9.4,30 8.9,35 8.9,41 Z"), fill=GREEN),
        # face, neck and neckline as one outline
        path(_p("M16,25.5 L20,25.5 L20,20.6 C18.3,19.6 17.1,17.9 17.1,16.2 C17.1,15.5 17.1,15 17.2,14.5 "
                "C19,12.5 24,12.5 25.8,14.5 C25.9,15 25.9,15.5 25.9,16.2 C25.9,17.9 24.7,19.6 23,20.6 "
                "L23,25.5 L27,25.5 L26,31 L17,31 Z"), fill=SKIN, stroke=INK, stroke_width=".4"),
        # bodice, flower, pendant and lips
        path([rect(17, 31, 26, 42), circle(9.8, 23.6, 2.4), dot(21.5, 29.3, .7)]
             + _p("M20.3,19.5 C21,20.1 22,20.1 22.7,19.5 C22.4,20.4 20.6,20.4 20.3,19.5 Z"),
             fill=COURT_RED),
        # necklace, belt, the heart of the flower and the crown
        path(_p("M17.5,25.7 C19,28.6 24,28.6 25.5,25.7 L25.5,26.5 C24,29.4 19,29.4 17.5,26.5 Z")
             + [rect(16, 30.6, 27, 31.4), dot(9.8, 23.6, .9)]
             + _p("M16.4,10.2 L16.6,6.6 L19,8.4 L21.5,5.2 L24,8.4 L26.4,6.6 L26.6,10.2 Z")
             + [dot(16.6, 6.2, 1.2), dot(21.5, 4.7, 1.3), dot(26.4, 6.2, 1.2)], fill=GOLD),
        path([dot(19.8, 15.8, .55), dot(23.2, 15.8, .55)], fill=INK),
    ]


def _jack():
    return [
        # halberd: the shaft shows above the shoulder only
        path([rect(34.6, 8, 35.8, 27.5)], fill="#8a5a2b"),
        path(_p("M35.2,2.5 L37.2,8 L33.2,8 Z M35.8,9 C38.9,9 39.9,11.5 39.9,14 "
                "C38.4,13 37.2,13 35.8,13 Z"), fill="#b3bcc6"),
        path(_p("M4,42 L5,32 C6,28 10,26 15,25 L28,25 C33,26 37,28 38,32 L39,42 Z"),
             fill=GREEN, stroke=INK, stroke_width=".5"),
        # the front of the tunic, and short fair hair of the same gold
        path([rect(13, 26, 30, 42)]
             + _p("M16,13 C15.5,17 16,20.5 17.5,22 L25.5,22 C27,20.5 27.5,17 27,13 Z"), fill=GOLD),
        path(_face(21.5, 16.8, 4.4, 5, (20, 23, 25.5)), fill=SKIN, stroke=INK, stroke_width=".4"),
        # drooping plume
        path(_p("M15,11 C11,10.5 8.5,13.5 9,19 C10.5,15.5 12.5,13.5 16,13 Z"),
             fill="#fff", stroke=INK, stroke_width=".35"),
        # collar, cap and lips
        path(_p("M15,24.5 L28,24.5 L26,28.5 L21.5,27 L17,28.5 Z "
                "M13.5,12.6 C13.5,8.5 17,6.5 21.5,6.5 C26,6.5 29.5,8.5 29.5,12.6 Z"),
             fill=COURT_RED),
        path([rect(14.8, 11.2, 28.2, 13.2)], fill=BLUE),
        # eyes, mouth and buttons
        path([dot(19.8, 16.3, .55), dot(23.2, 16.3, .55), dot(21.5, 32, .6),
              dot(21.5, 36, .6)]
             + _p("M20.2,19.7 C21,20.3 22,20.3 22.8,19.7 C22.2,20.6 20.8,20.6 20.2,19.7 Z"),
             fill="#7a3030"),
    ]


COURT_FIGURES = {"K": _king, "Q": _queen, "J": _jack}


def court_card(rank, suit):
    colour = SUIT_COLOUR[suit]
    defs = [corner_def(rank, suit),
            '<g id="f">' + "".join(COURT_FIGURES[rank]())
            + path(suit_shape(suit, 6, 7, INDEX_SUIT), fill=colour) + "</g>"]
    x0, y0, x1, y1 = PANEL_X, PANEL_Y, PANEL_X + PANEL_W, PANEL_Y + PANEL_H
    body = card_base() + corners() + [
        # the frame as a coloured panel under a cream one: fills, no stroke
        f'<rect x="{num(x0 - .35)}" y="{num(y0 - .35)}" width="{num(PANEL_W + .7)}" '
        f'height="{num(PANEL_H + .7)}" fill="{colour}"/>',
        f'<rect x="{num(x0 + .35)}" y="{num(y0 + .35)}" width="{num(PANEL_W - .7)}" '
        f'height="{num(PANEL_H - .7)}" fill="{PANEL}"/>',
        use("f", x=x0, y=y0),
        use("f", transform=f"rotate(180 {num(CX)} {num(CY)})", x=x0, y=y0),
        f'<rect x="{x0}" y="{num(CY - .3)}" width="{PANEL_W}" height=".6" fill="{colour}"/>',
    ]
    return defs, body
