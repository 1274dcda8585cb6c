# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Index glyphs: a bold sans-serif of our own. Cap height 8 with the baseline at
y = 8, straight stems 2 wide, round ones a little lighter at top and bottom.
Each entry is (width, left edge of the main upright stem or None, shape); the
stem is put on a whole pixel so it stays crisp at 1x."""

from geometry import arc_band, hole, intersect, polygon, rect, ring, slanted, transformed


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
    lower = intersect((arm_top + arm_w, 0), d, (t, 0), (0, 1))
    leg = (-0.55, -1)                       # the leg climbs left from the baseline
    crotch = intersect((arm_top + arm_w, 0), d, (w, 8), leg)
    inner = intersect((arm_top + arm_w, 0), d, (w - leg_w, 8), leg)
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
