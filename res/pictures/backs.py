# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The two card backs, a white rim around an inner panel, and the empty place."""

import math
import random

from card_faces import card_base
from card_style import FELT, H, W
from geometry import smooth
from svg_writer import num, path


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
        segs = smooth(pts[:len(top)]) + [("L", pts[len(top)])] + smooth(pts[len(top):])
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
