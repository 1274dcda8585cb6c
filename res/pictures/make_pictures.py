#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes every card picture and icon of the game as SVG into this folder.

Run it after changing a design; the SVGs it writes are committed, so the build
itself needs no Python. Only the standard library is used, and the output is
deterministic: the same script always writes the same bytes.

The pictures are parsed and drawn while the game starts, so they are kept
cheap for Qt's SVG renderer: no text (the indices are our own glyph
outlines), few elements, shapes repeated through <use>, compact path data,
thin outlines only where a shape would not read without one, and no path
that spans the whole card with many edges (the rasterizer slows down on
those). Everything stays inside SVG Tiny 1.2: no filters, masks, clip paths,
patterns or CSS.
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
PANEL = "#fdf8ec"

# --- Outlines -------------------------------------------------------------
# A shape is a list of contours; a contour is its start point followed by
# segments ("L", p) or ("C", c1, c2, p) and is closed back to its start.
# Filled contours run clockwise on screen and holes the other way, so under
# the nonzero rule overlapping parts of one glyph fill as a single shape.


def _area(contour):
    pts = [contour[0]] + [p for seg in contour[1:] for p in seg[1:]]
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(pts, pts[1:] + pts[:1]))


def _reversed(contour):
    points = [contour[0]] + [seg[-1] for seg in contour[1:]]
    out = [points[-1]]
    for i in range(len(contour) - 1, 0, -1):
        seg = contour[i]
        if seg[0] == "C":
            out.append(("C", seg[2], seg[1], points[i - 1]))
        else:
            out.append(("L", points[i - 1]))
    return out


def fill(contour):
    return contour if _area(contour) > 0 else _reversed(contour)


def hole(contour):
    return _reversed(fill(contour))


def polygon(*points):
    return fill([points[0]] + [("L", p) for p in points[1:]])


def rect(x0, y0, x1, y1):
    return polygon((x0, y0), (x1, y0), (x1, y1), (x0, y1))


def _arc(cx, cy, rx, ry, a0, a1, most=90):
    """Cubic segments along an ellipse from angle a0 to a1 (degrees, y up),
    none spanning more than most degrees."""
    n = max(1, math.ceil(abs(a1 - a0) / most - 1e-9))
    step = math.radians(a1 - a0) / n
    k = 4 / 3 * math.tan(step / 4)
    segs = []
    for i in range(n):
        t0 = math.radians(a0) + i * step
        t1 = t0 + step
        p0 = (cx + rx * math.cos(t0), cy - ry * math.sin(t0))
        p1 = (cx + rx * math.cos(t1), cy - ry * math.sin(t1))
        c1 = (p0[0] - k * rx * math.sin(t0), p0[1] - k * ry * math.cos(t0))
        c2 = (p1[0] + k * rx * math.sin(t1), p1[1] + k * ry * math.cos(t1))
        segs.append(("C", c1, c2, p1))
    return segs


def _at(cx, cy, rx, ry, a):
    return (cx + rx * math.cos(math.radians(a)), cy - ry * math.sin(math.radians(a)))


def ellipse(cx, cy, rx, ry):
    return fill([_at(cx, cy, rx, ry, 90)] + _arc(cx, cy, rx, ry, 90, -270))


def ring(cx, cy, rx, ry, rxi, ryi):
    return [ellipse(cx, cy, rx, ry), hole(ellipse(cx, cy, rxi, ryi))]


def arc_band(cx, cy, rx, ry, rxi, ryi, a0, a1):
    """The part of a ring between two angles, cut straight across at both ends."""
    return fill([_at(cx, cy, rx, ry, a0)] + _arc(cx, cy, rx, ry, a0, a1)
                + [("L", _at(cx, cy, rxi, ryi, a1))] + _arc(cx, cy, rxi, ryi, a1, a0))


def slanted(top, bottom, y0, y1, width):
    """A stroke with level ends whose centre runs from (top, y0) to (bottom, y1)."""
    h = width / 2
    return polygon((top - h, y0), (top + h, y0), (bottom + h, y1), (bottom - h, y1))


def transformed(shape, fx):
    out = []
    for contour in shape:
        out.append([fx(*contour[0])] + [(seg[0],) + tuple(fx(*p) for p in seg[1:])
                                         for seg in contour[1:]])
    return out


def _intersect(p, d, q, e):
    """Crossing of the lines p + s*d and q + t*e."""
    den = d[0] * e[1] - d[1] * e[0]
    s = ((q[0] - p[0]) * e[1] - (q[1] - p[1]) * e[0]) / den
    return (p[0] + s * d[0], p[1] + s * d[1])


# --- Path data -------------------------------------------------------------


def num(v):
    """Shortest text for a coordinate, two decimals at most."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    if s in ("-0", ""):
        return "0"
    if s.startswith("0."):
        return s[1:]
    if s.startswith("-0."):
        return "-" + s[2:]
    return s


def _join(tokens):
    """Path text from commands and numbers, with only the separators needed:
    a sign separates by itself, and so does a point after a number that
    already has one."""
    out, prev = [], None
    for tok in tokens:
        if not isinstance(tok, str):
            s = num(tok)
            if prev is not None and not (s[0] == "-" or (s[0] == "." and "." in prev)):
                out.append(" ")
            prev = s
            tok = s
        else:
            prev = None
        out.append(tok)
    return "".join(out)


def path_data(shape, fx=None, precision=2):
    """Relative path data. Points are rounded first and the steps taken
    between rounded points, so the outline never drifts."""
    if fx:
        shape = transformed(shape, fx)
    unit = 10 ** precision

    def q(p):
        return (round(p[0] * unit), round(p[1] * unit))

    tokens, cur, last = [], (0, 0), None
    for contour in shape:
        start = q(contour[0])
        tokens += ["m" if tokens else "M", (start[0] - cur[0]) / unit, (start[1] - cur[1]) / unit]
        cur, last = start, "m"
        for seg in contour[1:]:
            pts = [q(p) for p in seg[1:]]
            dx, dy = pts[-1][0] - cur[0], pts[-1][1] - cur[1]
            if seg[0] == "C":
                cmd, vals = "c", [c - o for p in pts for c, o in zip(p, cur)]
            elif (dx, dy) == (0, 0):
                continue
            elif dy == 0:
                cmd, vals = "h", [dx]
            elif dx == 0:
                cmd, vals = "v", [dy]
            else:
                cmd, vals = "l", [dx, dy]
            if cmd != last:
                tokens.append(cmd)
            tokens += [v / unit for v in vals]
            cur, last = pts[-1], cmd
        tokens.append("z")
        cur, last = start, "z"
    return _join(tokens)


def attrs(**kw):
    return "".join(f' {k.replace("_", "-")}="{v}"' for k, v in kw.items())


def path(shape, fx=None, precision=2, **kw):
    return f'<path d="{path_data(shape, fx, precision)}"{attrs(**kw)}/>'


def use(ref, **kw):
    return f'<use xlink:href="#{ref}"{attrs(**kw)}/>'


def svg(body, width=W, height=H, defs=()):
    links = ' xmlns:xlink="http://www.w3.org/1999/xlink"' if any("xlink:" in e for e in body + list(defs)) else ""
    head = f'<svg xmlns="http://www.w3.org/2000/svg"{links} width="{width}" height="{height}">'
    parts = [head]
    if defs:
        parts.append("<defs>" + "".join(defs) + "</defs>")
    return "\n".join(parts + body) + "\n</svg>\n"


# --- Suits -----------------------------------------------------------------
# Drawn in a 100 x 100 box.


def _curves(start, *segs):
    return [start] + [("C",) + s if len(s) == 3 else ("L",) + s for s in segs]


def _club():
    """Three leaves and a stem as one outline: one edge on each side of most
    rows, where overlapping circles would give the rasterizer six."""
    r, top, left, right = 21, (50, 26), (26, 59), (74, 59)
    return fill([(46.2, 64.7)] + _arc(*left, r, r, -15.9, 67.7 - 360, 135)
                + _arc(*top, r, r, 220.3, -40.3, 135) + _arc(*right, r, r, 112.3, -164.2, 135)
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

# Picture numbers: within a suit the order is Q, 6, 7, 8, 9, A, J, K, 10.
SUIT_BASE = {"clubs": 155, "diamonds": 165, "hearts": 174, "spades": 183}
RANK_ORDER = ["Q", "6", "7", "8", "9", "A", "J", "K", "10"]


def suit_shape(suit, cx, cy, size, flip=False):
    """A suit symbol of the given height centred on (cx, cy); flip turns it
    upside down, as on the lower half of a card."""
    s = (-size if flip else size) / 100.0
    return transformed(SUIT_SHAPES[suit], lambda x, y: (cx + (x - 50) * s, cy + (y - 50) * s))


# --- Index glyphs ------------------------------------------------------------
# A bold sans-serif of our own: cap height 8 with the baseline at y = 8,
# straight stems 2 wide, round ones a little lighter at top and bottom. Each
# entry is (width, left edge of the main upright stem or None, shape); the
# stem is put on a whole pixel so it stays crisp at 1x.

STEM, BAR = 2.0, 1.75
SIDE, CAP = 1.95, 1.6          # thickness of round strokes at the sides and at top and bottom


def _glyph_a():
    w, t, apex = 7.0, 2.15, 1.0
    s = (w / 2 - apex) / 8                  # run of a leg per unit of height
    cb0, cb1 = 5.0, 5.0 + 1.6               # crossbar
    left_in = lambda y: t + s * (8 - y)
    right_in = lambda y: w - t - s * (8 - y)
    apex_in = 8 - (w - 2 * t) / (2 * s)
    outer = polygon((w / 2 - apex, 0), (w / 2 + apex, 0), (w, 8), (w - t, 8),
                    (right_in(cb1), cb1), (left_in(cb1), cb1), (t, 8), (0, 8))
    counter = hole(polygon((w / 2, apex_in), (right_in(cb0), cb0), (left_in(cb0), cb0)))
    return w, None, [outer, counter]


def _glyph_k():
    w, t = 6.4, STEM
    arm_top, arm_w, leg_w = 4.0, 2.1, 2.1
    d = (arm_top - t, -3.4)                 # direction of the arm
    upper = (t, 3.4)
    lower = _intersect((arm_top + arm_w, 0), d, (t, 0), (0, 1))
    leg = (-0.55, -1)                       # the leg climbs left from the baseline
    crotch = _intersect((arm_top + arm_w, 0), d, (w, 8), leg)
    inner = _intersect((arm_top + arm_w, 0), d, (w - leg_w, 8), leg)
    return w, 0, [polygon((0, 0), (t, 0), upper, (arm_top, 0), (arm_top + arm_w, 0), crotch,
                          (w, 8), (w - leg_w, 8), inner, lower, (t, 8), (0, 8))]


def _glyph_j():
    w, t = 5.4, STEM
    cy, ry = 5.2, 2.8
    return w, w - t, [rect(w - t, 0, w, cy),
                      arc_band(w / 2, cy, w / 2, ry, w / 2 - t * 0.9, ry - CAP - 0.1, 0, -180)]


def _glyph_q():
    w = 7.0
    return w, None, ring(w / 2, 4, w / 2, 4, w / 2 - SIDE, 4 - CAP) + [
        polygon((3.7, 6.0), (5.2, 4.9), (7.3, 7.9), (5.8, 9.0))]


def _glyph_0(w=5.8, side=SIDE):
    return w, None, ring(w / 2, 4, w / 2, 4, w / 2 - side, 4 - CAP)


def _glyph_6():
    w = 5.8
    bowl = ring(w / 2, 5.25, w / 2, 2.75, w / 2 - SIDE, 2.75 - CAP)
    hook = arc_band(w / 2, 4, w / 2, 4, w / 2 - SIDE, 4 - CAP, 200, 52)
    return w, None, bowl + [hook]


def _glyph_9():
    w, _, shape = _glyph_6()
    return w, None, transformed(shape, lambda x, y: (w - x, 8 - y))


def _glyph_8():
    w = 5.8
    # lighter across the middle than a nought, so both eyes stay open at 1x
    return w, None, (ring(w / 2, 2.1, w / 2 - .35, 2.1, w / 2 - .35 - 1.7, 2.1 - 1.25)
                     + ring(w / 2, 5.7, w / 2, 2.3, w / 2 - 1.85, 2.3 - 1.3))


def _glyph_7():
    w = 5.6
    return w, None, [rect(0, 0, w, BAR), slanted(w - 1.05, 2.3, 0, 8, 2.1)]


def _glyph_1():
    w = 2.9
    return w, w - STEM, [rect(w - STEM, 0, w, 8),
                         polygon((0, 1.5), (w - STEM + 0.1, 0), (w - STEM + 0.1, 2.0), (0, 3.5))]


def _glyph_10():
    # the pair has to fit the corner column, so the nought is narrower
    w1, stem, one = _glyph_1()
    w0, _, zero = _glyph_0(5.0, 1.75)
    gap = 0.5
    return w1 + gap + w0, stem, one + transformed(zero, lambda x, y: (x + w1 + gap, y))


GLYPHS = {"A": _glyph_a(), "K": _glyph_k(), "Q": _glyph_q(), "J": _glyph_j(),
          "6": _glyph_6(), "7": _glyph_7(), "8": _glyph_8(), "9": _glyph_9(), "10": _glyph_10()}

INDEX_X, INDEX_TOP = 7, 4          # centre of the index column, top of the rank
INDEX_SUIT_Y, INDEX_SUIT = 18.5, 8


def rank_shape(rank):
    w, stem, shape = GLYPHS[rank]
    x0 = INDEX_X - w / 2
    if stem is not None:
        x0 += round(x0 + stem) - (x0 + stem)
    return transformed(shape, lambda x, y: (x0 + x, INDEX_TOP + y))


# --- Cards -----------------------------------------------------------------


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


# --- Court cards -------------------------------------------------------------
# A framed panel holding a half-length figure, drawn in the panel's own
# coordinates (43 wide, 42 high down to the middle line) and repeated upside
# down below the middle, as on a real court card. Each figure is a few flat
# layers, one element per colour wherever the stacking allows; shapes that
# would be covered by a later layer are cut back to what shows.

PANEL_X, PANEL_Y, PANEL_W, PANEL_H = 13, 5, 43, 84


def _parse(d):
    """Contours from absolute path text with M, L, C and Z."""
    shape, contour, cmd, vals = [], None, None, []
    tokens = d.replace(",", " ").replace("M", " M ").replace("L", " L ").replace(
        "C", " C ").replace("Z", " Z ").split()

    def flush():
        nonlocal vals
        pts = [(vals[i], vals[i + 1]) for i in range(0, len(vals), 2)]
        if cmd == "M":
            contour.append(pts[0])
            contour.extend(("L", p) for p in pts[1:])
        elif cmd == "L":
            contour.extend(("L", p) for p in pts)
        elif cmd == "C":
            contour.extend(("C",) + tuple(pts[i:i + 3]) for i in range(0, len(pts), 3))
        vals = []

    for tok in tokens + ["Z"]:
        if tok in "MLCZ":
            if cmd:
                flush()
            if tok == "M":
                contour = []
            elif tok == "Z" and contour:
                shape.append(contour)
                contour = None
            cmd = tok
        else:
            vals.append(float(tok))
    return shape


def _p(*ds):
    return [c for d in ds for c in _parse(d)]


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def dot(cx, cy, r):
    """A small round spot as an octagon: at two or three pixels across it
    looks the same as a circle and costs the rasterizer less."""
    return polygon(*[(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
                     for a in range(0, 360, 45)])


def _face(cx, cy, rx, ry, neck=None):
    """Face outline; with neck = (x0, x1, y) the outline runs on down the neck,
    so one stroked contour draws both."""
    if not neck:
        return [ellipse(cx, cy, rx, ry)]
    x0, x1, y = neck
    a0 = -math.degrees(math.acos((x0 - cx) / rx))        # lower left of the face
    a1 = -math.degrees(math.acos((x1 - cx) / rx))
    return [fill([(x0, y), ("L", _at(cx, cy, rx, ry, a0))] + _arc(cx, cy, rx, ry, a0, a1 - 360)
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


# --- Backs and the empty place -------------------------------------------------
# Card backs: a white rim around an inner panel.
INNER = (3.5, 3.5, W - 3.5, H - 3.5)


def back_frame(colour):
    x0, y0, x1, y1 = INNER
    return (f'<rect x="{x0}" y="{y0}" width="{num(x1 - x0)}" height="{num(y1 - y0)}" '
            f'rx="1.5" fill="none" stroke="{colour}"/>')


def inner_rect(colour):
    x0, y0, x1, y1 = INNER
    return f'<rect x="{x0}" y="{y0}" width="{num(x1 - x0)}" height="{num(y1 - y0)}" fill="{colour}"/>'


def striped_back():
    # Diagonal bands from one repeating gradient: a single fill, where bands
    # as paths cost the rasterizer dearly. The soft steps at the band edges
    # stand in for antialiasing.
    period, band = 4.2, 2.2
    step = period / 2             # the gradient runs across the bands, at 45 degrees
    light, dark = "#f4dcdc", "#b3202c"
    edge = 0.6 / period / math.sqrt(2)
    stops = [(0, dark), (band / period - edge, dark), (band / period + edge, light),
             (1 - 2 * edge, light), (1, dark)]
    gradient = (f'<linearGradient id="b" gradientUnits="userSpaceOnUse" x2="{num(step)}" '
                f'y2="{num(-step)}" spreadMethod="repeat">'
                + "".join(f'<stop offset="{num(o)}" stop-color="{c}"/>' for o, c in stops)
                + "</linearGradient>")
    return [gradient], card_base() + [inner_rect("url(#b)"), back_frame("#7a1018")]


def _smooth(points):
    """Catmull-Rom through the points, as cubic segments."""
    segs = []
    for i in range(len(points) - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, len(points) - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        segs.append(("C", c1, c2, p2))
    return segs


def _marble_warp(x, y):
    """Where the comb and the stylus dragged the colour that lay at (x, y):
    waves, then whorls that turn less with distance from their centre. Each
    step is one-to-one, so bands never cross."""
    x += 2.5 * math.sin(y / 8 + 0.6)
    y += 4.0 * math.sin(x / 10 + 1.3)
    for sx, sy, radius, turn in ((18, 22, 17, 2.3), (50, 44, 19, -2.5), (21, 70, 17, 2.2),
                                 (54, 82, 14, -1.8)):
        dx, dy = x - sx, y - sy
        r = math.hypot(dx, dy)
        if r < radius:
            a = turn * (1 - r / radius) ** 2
            ca, sa = math.cos(a), math.sin(a)
            x, y = sx + ca * dx - sa * dy, sy + sa * dx + ca * dy
    return x, y


def _band(x0, x1, y, width, taper, n):
    """A warped band along the line at height y from x0 to x1; tapered bands
    end in points, so none needs cutting where it stops inside the panel."""
    xs = [x0 + i * (x1 - x0) / n for i in range(n + 1)]
    half = [width / 2 * (math.sin(math.pi * i / n) ** 0.6 if taper else 1) for i in range(n + 1)]
    top = [_marble_warp(x, y - h) for x, h in zip(xs, half)]
    bottom = [_marble_warp(x, y + h) for x, h in zip(xs, half)]
    return top, bottom[::-1]


def marbled_back():
    # Lighter blue grounds over a dark one, crossed by veins that swell and
    # fade out, all dragged into whorls: reads as marbled paper at card size
    # for a score of small paths. A tenth of a pixel is precision enough.
    x0, y0, x1, y1 = INNER
    rng = random.Random(196)
    grounds = ["#264a85", "#34619c", "#203f74", "#2d5894"]
    veins = ["#efe6cf", "#d6a84a", "#efe6cf", "#9e3440", "#efe6cf", "#8fb3d9"]
    body = card_base() + [inner_rect("#1c3566")]

    def inside(p):
        return (min(max(p[0], x0), x1), min(max(p[1], y0), y1))

    def outline(top, bottom):
        # Smooth where the band is inside the panel; along the panel's edge,
        # straight, so no curve bulges out over the white rim.
        pts = [inside(p) for p in top + bottom]
        segs = _smooth(pts[:len(top)]) + [("L", pts[len(top)])] + _smooth(pts[len(top):])
        out = [pts[0]]
        for seg, a, b in zip(segs, pts, pts[1:]):
            on_edge = any(p[0] in (x0, x1) or p[1] in (y0, y1) for p in (a, b))
            out.append(("L", seg[-1]) if on_edge else seg)
        return [out]

    y, index = y0 - 6, 0
    while y < y1 + 4:
        if index % 3 == 0:
            width, colour, taper = rng.uniform(4, 7), grounds[(index // 3) % len(grounds)], False
            start, end = x0 - 12, x1 + 12
        else:
            width, colour, taper = rng.uniform(1.0, 2.2), veins[(index - 1 - index // 3) % len(veins)], True
            start, end = rng.uniform(x0 - 14, x0 + 10), rng.uniform(x1 - 10, x1 + 14)
        top, bottom = _band(start, end, y + width / 2, width, taper, 7)
        body.append(path(outline(top, bottom), fill=colour, precision=1))
        y += width + rng.uniform(0.8, 2.6)
        index += 1
    body.append(back_frame("#10203f"))
    return [], body


def felt():
    return [], [f'<rect width="{W}" height="{H}" fill="{FELT}"/>',
                f'<rect x="3.5" y="3.5" width="{W - 7}" height="{H - 7}" rx="3.5" '
                'fill="none" stroke="#92ac9a"/>']


# --- Icons ---------------------------------------------------------------------
# 32 x 32 design grid with outlines on whole pixels so they stay crisp at 16
# and 32 px.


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


def pictures():
    """Every picture by its file name."""
    out = {}
    for suit, base in SUIT_BASE.items():
        for offset, rank in enumerate(RANK_ORDER):
            if rank in COURT_FIGURES:
                defs, body = court_card(rank, suit)
            elif rank == "A":
                defs, body = ace_card(suit)
            else:
                defs, body = pip_card(rank, suit)
            out[f"{base + offset}.svg"] = svg(body, defs=defs)
    for name, make in (("195", striped_back), ("196", marbled_back), ("197", felt)):
        defs, body = make()
        out[f"{name}.svg"] = svg(body, defs=defs)
    for name, make in (("icon-200", icon_window), ("icon-128", icon_program)):
        defs, body = make()
        out[f"{name}.svg"] = svg(body, 32, 32, defs)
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
