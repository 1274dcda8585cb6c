#!/usr/bin/env python3
"""Writes every card picture and icon of the game as SVG into this folder.

Run it after changing a design; the SVGs it writes are committed, so the build
itself needs no Python. Only the standard library is used, and the output is
deterministic: the same script always writes the same bytes.

The SVGs stay inside what Qt's SVG renderer (SVG Tiny 1.2) draws: plain
attributes, paths, basic shapes, gradients and text in a generic font family;
no filters, masks, clip paths, patterns or CSS.
"""

import math
import os
import random

W, H = 69, 94            # the card place, in logical pixels
CX, CY = W / 2, H / 2

RED = "#c8102e"
BLACK = "#1a1a1a"
INK = "#2b2b2b"
GOLD = "#e8b420"
GOLD_DARK = "#9a6d00"
SKIN = "#f8dcc0"
BLUE = "#2150a8"
COURT_RED = "#c8202c"
GREEN = "#2f7d3a"
FELT = "#7d9886"

# Suit symbols drawn in a 100 x 100 box; every subpath turns clockwise so
# overlapping parts of the club fill as one shape.


def _circle(cx, cy, r):
    k = 0.5523 * r
    return [("M", (cx, cy - r)),
            ("C", (cx + k, cy - r), (cx + r, cy - k), (cx + r, cy)),
            ("C", (cx + r, cy + k), (cx + k, cy + r), (cx, cy + r)),
            ("C", (cx - k, cy + r), (cx - r, cy + k), (cx - r, cy)),
            ("C", (cx - r, cy - k), (cx - k, cy - r), (cx, cy - r)),
            ("Z",)]


SUIT_SHAPES = {
    "hearts": [
        ("M", (50, 94)),
        ("C", (43, 82), (29, 70), (17, 58)),
        ("C", (8, 48), (4, 40), (4, 30)),
        ("C", (4, 16), (14, 6), (27, 6)),
        ("C", (37, 6), (45, 12), (50, 22)),
        ("C", (55, 12), (63, 6), (73, 6)),
        ("C", (86, 6), (96, 16), (96, 30)),
        ("C", (96, 40), (92, 48), (83, 58)),
        ("C", (71, 70), (57, 82), (50, 94)),
        ("Z",)],
    "diamonds": [
        ("M", (50, 2)),
        ("C", (58, 18), (70, 35), (85, 50)),
        ("C", (70, 65), (58, 82), (50, 98)),
        ("C", (42, 82), (30, 65), (15, 50)),
        ("C", (30, 35), (42, 18), (50, 2)),
        ("Z",)],
    "spades": [
        ("M", (50, 3)),
        ("C", (57, 16), (70, 28), (82, 40)),
        ("C", (91, 49), (96, 56), (96, 65)),
        ("C", (96, 77), (87, 85), (76, 85)),
        ("C", (66, 85), (58, 80), (54, 73)),
        ("C", (55, 84), (59, 91), (67, 97)),
        ("L", (33, 97)),
        ("C", (41, 91), (45, 84), (46, 73)),
        ("C", (42, 80), (34, 85), (24, 85)),
        ("C", (13, 85), (4, 77), (4, 65)),
        ("C", (4, 56), (9, 49), (18, 40)),
        ("C", (30, 28), (43, 16), (50, 3)),
        ("Z",)],
    "clubs": (_circle(50, 26, 21) + _circle(26, 59, 21) + _circle(74, 59, 21)
              + [("M", (50, 30)), ("L", (72, 62)), ("L", (28, 62)), ("Z",)]
              + [("M", (54, 60)), ("C", (54, 80), (59, 90), (68, 97)),
                 ("L", (32, 97)), ("C", (41, 90), (46, 80), (46, 60)),
                 ("Z",)]),
}

SUIT_COLOUR = {"hearts": RED, "diamonds": RED, "clubs": BLACK, "spades": BLACK}

# Picture numbers: within a suit the order is Q, 6, 7, 8, 9, A, J, K, 10.
SUIT_BASE = {"clubs": 155, "diamonds": 165, "hearts": 174, "spades": 183}
RANK_ORDER = ["Q", "6", "7", "8", "9", "A", "J", "K", "10"]


def num(v):
    """Shortest text for a coordinate, two decimals at most."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def path_data(shape, fx):
    out = []
    for cmd, *pts in shape:
        out.append(cmd + " ".join(",".join(num(c) for c in fx(*p)) for p in pts))
    return "".join(out)


def suit_path(suit, cx, cy, size, flip=False, fill=None, extra=""):
    """A suit symbol of the given height centred on (cx, cy); flip turns it
    upside down, as on the lower half of a card."""
    s = size / 100.0
    if flip:
        def fx(x, y):
            return (cx - (x - 50) * s, cy - (y - 50) * s)
    else:
        def fx(x, y):
            return (cx + (x - 50) * s, cy + (y - 50) * s)
    colour = fill or SUIT_COLOUR[suit]
    return f'<path d="{path_data(SUIT_SHAPES[suit], fx)}" fill="{colour}"{extra}/>'


def svg(body, width=W, height=H):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
            + "\n".join(body) + "\n</svg>\n")


def card_base():
    return [f'<rect x="0.5" y="0.5" width="{W - 1}" height="{H - 1}" rx="4" ry="4" '
            f'fill="#ffffff" stroke="#3a3a3a" stroke-width="0.8"/>']


def corner_index(rank, suit):
    """Rank and small suit in the top left corner, and the same turned by 180
    degrees in the bottom right one."""
    colour = SUIT_COLOUR[suit]
    font = ('font-family="sans-serif" font-weight="bold" font-size="11" '
            f'text-anchor="middle" fill="{colour}"')
    if rank == "10":
        # Two digits are squeezed to the width of one letter.
        text = f'<text transform="translate(7 12) scale(0.72 1)" x="0" y="0" {font} letter-spacing="-0.5">10</text>'
    else:
        text = f'<text x="7" y="12" {font}>{rank}</text>'
    one = [text, suit_path(suit, 7, 18.5, 8)]
    return one + [f'<g transform="rotate(180 {num(CX)} {num(CY)})">'] + one + ["</g>"]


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
PIP_SIZE = 12


def pip_card(rank, suit):
    body = card_base() + corner_index(rank, suit)
    for x, y in PIP_LAYOUT[int(rank)]:
        # Pips below the middle point down, as on a printed card.
        body.append(suit_path(suit, x, y, PIP_SIZE, flip=y > CY))
    return body


def ace_card(suit):
    body = card_base() + corner_index("A", suit)
    if suit == "spades":
        body.append(suit_path(suit, CX, CY, 38))
        body.append(suit_path(suit, CX, CY - 1, 24, fill="none",
                              extra=' stroke="#ffffff" stroke-width="0.9"'))
    else:
        body.append(suit_path(suit, CX, CY, 30))
    return body


# Court cards: a framed panel holding a half-length figure, drawn in the
# panel's own coordinates (43 wide, 42 high down to the middle line) and
# repeated upside down below the middle, as on a real court card.
PANEL_X, PANEL_Y, PANEL_W, PANEL_H = 13, 5, 43, 84


def _king():
    return [
        # sceptre behind the shoulder
        '<rect x="35.4" y="12" width="1.2" height="29" fill="' + GOLD + '" stroke="' + GOLD_DARK + '" stroke-width="0.3"/>',
        '<circle cx="36" cy="10.6" r="1.9" fill="' + GOLD + '" stroke="' + GOLD_DARK + '" stroke-width="0.35"/>',
        '<path d="M36,5.6 L36,8.6 M34.8,6.8 L37.2,6.8" stroke="' + GOLD_DARK + '" stroke-width="0.6"/>',
        # robe with ermine collar and gold front band
        '<path d="M3,42 L4,31 C5,27 9,25 14,24 L29,24 C34,25 38,27 39,31 L40,42 Z" fill="' + COURT_RED + '" stroke="' + INK + '" stroke-width="0.5"/>',
        '<path d="M19,24 L24,24 L24.5,42 L18.5,42 Z" fill="' + GOLD + '" stroke="' + GOLD_DARK + '" stroke-width="0.35"/>',
        '<path d="M8,27.5 C12,24.5 16,23.5 21.5,23.5 C27,23.5 31,24.5 35,27.5 L33.5,30 C30,28 26,27 21.5,27 C17,27 13,28 9.5,30 Z" fill="#ffffff" stroke="' + INK + '" stroke-width="0.4"/>',
        '<g fill="' + INK + '"><rect x="12" y="26.6" width="0.9" height="1.5"/><rect x="17" y="25.3" width="0.9" height="1.5"/>'
        '<rect x="25.1" y="25.3" width="0.9" height="1.5"/><rect x="30.1" y="26.6" width="0.9" height="1.5"/></g>',
        # hair, face and beard
        '<path d="M15.6,12 C15,17 15.5,21 17,23 L26,23 C27.5,21 28,17 27.4,12 Z" fill="#7a4a22"/>',
        '<ellipse cx="21.5" cy="16.2" rx="4.7" ry="5.3" fill="' + SKIN + '" stroke="' + INK + '" stroke-width="0.4"/>',
        '<path d="M16.9,17.5 C17.5,23 19.5,26 21.5,27 C23.5,26 25.5,23 26.1,17.5 C24.5,19.5 23,20 21.5,20 C20,20 18.5,19.5 16.9,17.5 Z" fill="#7a4a22" stroke="' + INK + '" stroke-width="0.35"/>',
        '<path d="M18.8,19.2 C20,18.3 23,18.3 24.2,19.2" fill="none" stroke="#4a2a10" stroke-width="0.7"/>',
        '<circle cx="19.7" cy="15.4" r="0.6" fill="' + INK + '"/><circle cx="23.3" cy="15.4" r="0.6" fill="' + INK + '"/>',
        '<path d="M21.6,15.8 C21.3,16.8 20.9,17.5 21.3,17.9 C21.6,18.1 22,18 22.2,17.8" fill="none" stroke="#b07050" stroke-width="0.4"/>',
        # tall crown with three points
        '<path d="M15,11.5 L14.6,3.5 L18.2,7.2 L21.5,1.6 L24.8,7.2 L28.4,3.5 L28,11.5 Z" fill="' + GOLD + '" stroke="' + GOLD_DARK + '" stroke-width="0.45"/>',
        '<rect x="14.8" y="9.6" width="13.4" height="2.4" fill="' + GOLD + '" stroke="' + GOLD_DARK + '" stroke-width="0.4"/>',
        '<circle cx="21.5" cy="10.8" r="0.9" fill="' + COURT_RED + '"/><circle cx="17.6" cy="10.8" r="0.6" fill="' + BLUE + '"/><circle cx="25.4" cy="10.8" r="0.6" fill="' + BLUE + '"/>',
        '<circle cx="14.6" cy="3.3" r="0.9" fill="' + GOLD + '" stroke="' + GOLD_DARK + '" stroke-width="0.3"/>'
        '<circle cx="21.5" cy="1.6" r="0.9" fill="' + GOLD + '" stroke="' + GOLD_DARK + '" stroke-width="0.3"/>'
        '<circle cx="28.4" cy="3.3" r="0.9" fill="' + GOLD + '" stroke="' + GOLD_DARK + '" stroke-width="0.3"/>',
    ]


def _queen():
    return [
        # long hair falling to the shoulders, behind everything
        '<path d="M14.5,14 C13.5,20 12.5,26 10,31 L33,31 C30.5,26 29.5,20 28.5,14 C28,9 25,7.5 21.5,7.5 C18,7.5 15,9 14.5,14 Z" fill="#c8891e" stroke="' + GOLD_DARK + '" stroke-width="0.4"/>',
        # gown with a square neckline and a necklace
        '<path d="M4,42 L5,32 C6,28 10,26 15,25.5 L28,25.5 C33,26 37,28 38,32 L39,42 Z" fill="' + BLUE + '" stroke="' + INK + '" stroke-width="0.5"/>',
        '<path d="M16,25.5 L27,25.5 L26,31 L17,31 Z" fill="' + SKIN + '" stroke="' + INK + '" stroke-width="0.35"/>',
        '<path d="M17,31 L26,31 L27,42 L16,42 Z" fill="' + COURT_RED + '" stroke="' + INK + '" stroke-width="0.35"/>',
        '<path d="M17.5,26 C19,29 24,29 25.5,26" fill="none" stroke="' + GOLD + '" stroke-width="0.8"/>',
        '<circle cx="21.5" cy="28.4" r="0.8" fill="' + COURT_RED + '"/>',
        '<path d="M16,31 L27,31" stroke="' + GOLD + '" stroke-width="0.8"/>',
        # a flower held up at the side
        '<path d="M8.5,41 C8.5,35 9,30 9.8,25" fill="none" stroke="' + GREEN + '" stroke-width="0.8"/>',
        '<circle cx="9.8" cy="23.6" r="2.4" fill="' + COURT_RED + '" stroke="' + INK + '" stroke-width="0.35"/>',
        '<circle cx="9.8" cy="23.6" r="0.9" fill="' + GOLD + '"/>',
        # face
        '<rect x="20" y="20" width="3" height="6" fill="' + SKIN + '"/>',
        '<ellipse cx="21.5" cy="16.2" rx="4.4" ry="5.1" fill="' + SKIN + '" stroke="' + INK + '" stroke-width="0.4"/>',
        '<path d="M17.2,14.5 C17.5,11 19.5,10 21.5,10 C23.5,10 25.5,11 25.8,14.5 C24,12.5 19,12.5 17.2,14.5 Z" fill="#c8891e"/>',
        '<circle cx="19.8" cy="15.8" r="0.55" fill="' + INK + '"/><circle cx="23.2" cy="15.8" r="0.55" fill="' + INK + '"/>',
        '<path d="M21.6,16.3 C21.3,17.2 21,17.8 21.3,18.2 C21.6,18.4 22,18.3 22.2,18.1" fill="none" stroke="#b07050" stroke-width="0.35"/>',
        '<path d="M20.3,19.6 C21,20.3 22,20.3 22.7,19.6" fill="none" stroke="' + COURT_RED + '" stroke-width="0.8"/>',
        # low crown with rounded tops
        '<path d="M16.4,10.2 L16.6,6.6 L19,8.4 L21.5,5.2 L24,8.4 L26.4,6.6 L26.6,10.2 Z" fill="' + GOLD + '" stroke="' + GOLD_DARK + '" stroke-width="0.4"/>',
        '<circle cx="16.6" cy="6.2" r="1.2" fill="' + GOLD + '" stroke="' + GOLD_DARK + '" stroke-width="0.3"/>'
        '<circle cx="21.5" cy="4.7" r="1.3" fill="' + GOLD + '" stroke="' + GOLD_DARK + '" stroke-width="0.3"/>'
        '<circle cx="26.4" cy="6.2" r="1.2" fill="' + GOLD + '" stroke="' + GOLD_DARK + '" stroke-width="0.3"/>',
        '<circle cx="21.5" cy="8.7" r="0.8" fill="' + COURT_RED + '"/>',
    ]


def _jack():
    return [
        # halberd held upright beside the shoulder
        '<path d="M34.6,41 L34.6,8 L35.8,8 L35.8,41 Z" fill="#8a5a2b" stroke="' + INK + '" stroke-width="0.3"/>',
        '<path d="M35.2,2.5 L37.2,8 L33.2,8 Z" fill="#d8dde3" stroke="#555" stroke-width="0.35"/>',
        '<path d="M35.8,9 C38.9,9 39.9,11.5 39.9,14 C38.4,13 37.2,13 35.8,13 Z" fill="#d8dde3" stroke="#555" stroke-width="0.35"/>',
        # tunic: gold with green sleeves and a red collar
        '<path d="M4,42 L5,32 C6,28 10,26 15,25 L28,25 C33,26 37,28 38,32 L39,42 Z" fill="' + GREEN + '" stroke="' + INK + '" stroke-width="0.5"/>',
        '<path d="M13,26 L30,26 L29,42 L14,42 Z" fill="' + GOLD + '" stroke="' + GOLD_DARK + '" stroke-width="0.4"/>',
        '<path d="M15,24.5 L28,24.5 L26,28.5 L21.5,27 L17,28.5 Z" fill="' + COURT_RED + '" stroke="' + INK + '" stroke-width="0.35"/>',
        '<path d="M21.5,29 L21.5,42" stroke="' + GOLD_DARK + '" stroke-width="0.5"/>',
        '<circle cx="21.5" cy="32" r="0.6" fill="' + INK + '"/><circle cx="21.5" cy="36" r="0.6" fill="' + INK + '"/>',
        # short hair, young face
        '<path d="M16,13 C15.5,17 16,20.5 17.5,22 L25.5,22 C27,20.5 27.5,17 27,13 Z" fill="#d9a033"/>',
        '<rect x="20" y="20" width="3" height="5" fill="' + SKIN + '"/>',
        '<ellipse cx="21.5" cy="16.8" rx="4.4" ry="5" fill="' + SKIN + '" stroke="' + INK + '" stroke-width="0.4"/>',
        '<circle cx="19.8" cy="16.3" r="0.55" fill="' + INK + '"/><circle cx="23.2" cy="16.3" r="0.55" fill="' + INK + '"/>',
        '<path d="M21.6,16.8 C21.3,17.7 21,18.3 21.3,18.6 C21.6,18.8 22,18.7 22.2,18.5" fill="none" stroke="#b07050" stroke-width="0.35"/>',
        '<path d="M20.2,19.8 C21,20.5 22,20.5 22.8,19.8" fill="none" stroke="#a0403a" stroke-width="0.6"/>',
        # flat cap with a drooping plume
        '<path d="M15,11 C11,10.5 8.5,13.5 9,19 C10.5,15.5 12.5,13.5 16,13 Z" fill="#ffffff" stroke="' + INK + '" stroke-width="0.35"/>',
        '<path d="M13.5,12.6 C13.5,8.5 17,6.5 21.5,6.5 C26,6.5 29.5,8.5 29.5,12.6 Z" fill="' + COURT_RED + '" stroke="' + INK + '" stroke-width="0.45"/>',
        '<rect x="14.8" y="11.2" width="13.4" height="2" fill="' + BLUE + '" stroke="' + INK + '" stroke-width="0.3"/>',
    ]


COURT_FIGURES = {"K": _king, "Q": _queen, "J": _jack}


def court_card(rank, suit):
    colour = SUIT_COLOUR[suit]
    body = card_base() + corner_index(rank, suit)
    body.append(f'<rect x="{PANEL_X}" y="{PANEL_Y}" width="{PANEL_W}" height="{PANEL_H}" '
                f'fill="#fdf8ec" stroke="{colour}" stroke-width="0.7"/>')
    half = [f'<g transform="translate({PANEL_X} {PANEL_Y})">'] + COURT_FIGURES[rank]()
    half.append(suit_path(suit, 6, 7, 8))
    half.append("</g>")
    body += half
    body += [f'<g transform="rotate(180 {num(CX)} {num(CY)})">'] + half + ["</g>"]
    body.append(f'<path d="M{PANEL_X},{num(CY)} L{PANEL_X + PANEL_W},{num(CY)}" '
                f'stroke="{colour}" stroke-width="0.6"/>')
    return body


# Card backs: a white rim around an inner panel.
INNER = (3.5, 3.5, W - 3.5, H - 3.5)


def clip_polygon(poly, box):
    """Sutherland-Hodgman clipping of a polygon to an axis-aligned box."""
    x0, y0, x1, y1 = box
    edges = [(lambda p: p[0] >= x0, lambda a, b: _cut_x(a, b, x0)),
             (lambda p: p[0] <= x1, lambda a, b: _cut_x(a, b, x1)),
             (lambda p: p[1] >= y0, lambda a, b: _cut_y(a, b, y0)),
             (lambda p: p[1] <= y1, lambda a, b: _cut_y(a, b, y1))]
    for inside, cut in edges:
        if not poly:
            break
        out = []
        prev = poly[-1]
        for cur in poly:
            if inside(cur):
                if not inside(prev):
                    out.append(cut(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(cut(prev, cur))
            prev = cur
        poly = out
    return poly


def _cut_x(a, b, x):
    t = (x - a[0]) / (b[0] - a[0])
    return (x, a[1] + t * (b[1] - a[1]))


def _cut_y(a, b, y):
    t = (y - a[1]) / (b[1] - a[1])
    return (a[0] + t * (b[0] - a[0]), y)


def simplify(points, tolerance):
    """Douglas-Peucker: drops points that change the outline by less than
    tolerance, which keeps the marbled back small."""
    if len(points) < 3:
        return points
    keep = [False] * len(points)
    keep[0] = keep[-1] = True
    stack = [(0, len(points) - 1)]
    while stack:
        i, j = stack.pop()
        (ax, ay), (bx, by) = points[i], points[j]
        dx, dy = bx - ax, by - ay
        length = math.hypot(dx, dy) or 1e-9
        best, index = 0.0, None
        for k in range(i + 1, j):
            px, py = points[k]
            d = abs(dy * (px - ax) - dx * (py - ay)) / length
            if d > best:
                best, index = d, k
        if index is not None and best > tolerance:
            keep[index] = True
            stack += [(i, index), (index, j)]
    return [p for p, k in zip(points, keep) if k]


def polygon_path(points):
    return "M" + " ".join(f"{num(x)},{num(y)}" for x, y in points) + "Z"


def back_frame(colour):
    x0, y0, x1, y1 = INNER
    return (f'<rect x="{x0}" y="{y0}" width="{num(x1 - x0)}" height="{num(y1 - y0)}" '
            f'rx="1.5" ry="1.5" fill="none" stroke="{colour}" stroke-width="1"/>')


def striped_back():
    x0, y0, x1, y1 = INNER
    body = card_base()
    body.append(f'<rect x="{x0}" y="{y0}" width="{num(x1 - x0)}" height="{num(y1 - y0)}" fill="#f4dcdc"/>')
    stripes = []
    period, width = 4.2, 2.2
    # Diagonal bands rising to the right, each clipped to the inner panel.
    for k in range(-30, 30):
        c = k * period
        band = [(c, 0), (c + width, 0), (c + width + H, H), (c + H, H)]
        clipped = clip_polygon(band, INNER)
        if len(clipped) >= 3:
            stripes.append(polygon_path(clipped))
    body.append(f'<path d="{"".join(stripes)}" fill="#b3202c"/>')
    body.append(back_frame("#7a1018"))
    return body


def _marble_warp(x, y, swirls):
    # Shears and swirls are each one-to-one, so warped bands never cross.
    x += 3.0 * math.sin(y / 7.0 + 0.6)
    y += 4.0 * math.sin(x / 10.0 + 1.3)
    for sx, sy, radius, turn in swirls:
        dx, dy = x - sx, y - sy
        r = math.hypot(dx, dy)
        if r < radius:
            a = turn * (1 - r / radius) ** 2
            ca, sa = math.cos(a), math.sin(a)
            x, y = sx + ca * dx - sa * dy, sy + sa * dx + ca * dy
    # a fine comb drawn across the colours gives the feathered veins
    y += 1.1 * math.sin(x / 1.9)
    x += 0.8 * math.sin(y / 2.3)
    return x, y


def marbled_back():
    x0, y0, x1, y1 = INNER
    rng = random.Random(196)
    swirls = [(18, 20, 20, 3.0), (50, 40, 22, -3.4), (20, 66, 20, 2.9), (54, 78, 18, -2.6)]
    grounds = ["#1c3566", "#264a85", "#173057", "#34619c", "#203f74"]
    veins = ["#efe6cf", "#d6a84a", "#efe6cf", "#9e3440", "#efe6cf", "#8fb3d9"]
    body = card_base()
    body.append(f'<rect x="{x0}" y="{y0}" width="{num(x1 - x0)}" height="{num(y1 - y0)}" fill="{grounds[0]}"/>')
    steps = 400
    y = -30.0
    index = 0
    while y < H + 30:
        # Broad blue grounds alternate with thin light veins.
        if index % 2 == 0:
            height, colour = rng.uniform(2.0, 5.0), rng.choice(grounds)
        else:
            height, colour = rng.uniform(0.5, 1.5), rng.choice(veins)
        index += 1
        xs = [-30 + i * (W + 60) / steps for i in range(steps + 1)]
        top = [_marble_warp(x, y, swirls) for x in xs]
        bottom = [_marble_warp(x, y + height, swirls) for x in reversed(xs)]
        y += height
        clipped = clip_polygon(top + bottom, INNER)
        if len(clipped) >= 3:
            body.append(f'<path d="{polygon_path(simplify(clipped, 0.1))}" fill="{colour}"/>')
    body.append(back_frame("#10203f"))
    return body


def felt():
    return [f'<rect x="0" y="0" width="{W}" height="{H}" fill="{FELT}"/>',
            f'<rect x="3.5" y="3.5" width="{W - 7}" height="{H - 7}" rx="3.5" ry="3.5" '
            'fill="none" stroke="#92ac9a" stroke-width="1"/>']


# Icons: 32 x 32 design grid with outlines on whole pixels so they stay
# crisp at 16 and 32 px.


def _icon_card(x, y, w, h, angle, inner):
    cx, cy = x + w / 2, y + h / 2
    return ([f'<g transform="rotate({angle} {num(cx)} {num(cy)})">',
             f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="2" ry="2" '
             'fill="#ffffff" stroke="#202020" stroke-width="1"/>']
            + inner + ["</g>"])


def icon_window():
    return (_icon_card(3.5, 4.5, 15, 21, -12, [suit_path("spades", 11, 15, 11)])
            + _icon_card(13.5, 6.5, 15, 21, 10, [suit_path("hearts", 21, 17, 12)]))


def icon_program():
    body = ['<rect x="1" y="1" width="30" height="30" rx="5" ry="5" fill="#4f7a5c" stroke="#2c4a35" stroke-width="1"/>']
    body += _icon_card(5.5, 5.5, 13, 19, -10, [
        '<rect x="7.5" y="7.5" width="9" height="15" rx="1" ry="1" fill="#2f5d8a"/>'])
    body += _icon_card(13.5, 7.5, 13, 19, 8, [suit_path("spades", 20, 17, 10)])
    return body


def pictures():
    """Every picture by its file name."""
    out = {}
    for suit, base in SUIT_BASE.items():
        for offset, rank in enumerate(RANK_ORDER):
            if rank in COURT_FIGURES:
                body = court_card(rank, suit)
            elif rank == "A":
                body = ace_card(suit)
            else:
                body = pip_card(rank, suit)
            out[f"{base + offset}.svg"] = svg(body)
    out["195.svg"] = svg(striped_back())
    out["196.svg"] = svg(marbled_back())
    out["197.svg"] = svg(felt())
    out["icon-200.svg"] = svg(icon_window(), 32, 32)
    out["icon-128.svg"] = svg(icon_program(), 32, 32)
    return out


def qrc(names):
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/pictures">']
    lines += [f"    <file>{name}</file>" for name in names]
    lines += ["</qresource>", "</RCC>", ""]
    return "\n".join(lines)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    files = pictures()
    for name, text in files.items():
        with open(os.path.join(here, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    with open(os.path.join(here, "pictures.qrc"), "w", encoding="utf-8", newline="\n") as f:
        f.write(qrc(sorted(files)))


if __name__ == "__main__":
    main()
