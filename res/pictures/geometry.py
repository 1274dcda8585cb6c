# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Outlines: a shape is a list of contours; a contour is its start point
followed by segments ("L", p) or ("C", c1, c2, p) and is closed back to its
start. Filled contours run clockwise on screen and holes the other way, so
under the nonzero rule overlapping parts of one glyph fill as a single shape."""

import math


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


def arc(cx, cy, rx, ry, a0, a1, most=90):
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


def point_at(cx, cy, rx, ry, a):
    return (cx + rx * math.cos(math.radians(a)), cy - ry * math.sin(math.radians(a)))


def ellipse(cx, cy, rx, ry):
    return fill([point_at(cx, cy, rx, ry, 90)] + arc(cx, cy, rx, ry, 90, -270))


def ring(cx, cy, rx, ry, rxi, ryi):
    return [ellipse(cx, cy, rx, ry), hole(ellipse(cx, cy, rxi, ryi))]


def arc_band(cx, cy, rx, ry, rxi, ryi, a0, a1):
    """The part of a ring between two angles, cut straight across at both ends."""
    return fill([point_at(cx, cy, rx, ry, a0)] + arc(cx, cy, rx, ry, a0, a1)
                + [("L", point_at(cx, cy, rxi, ryi, a1))] + arc(cx, cy, rxi, ryi, a1, a0))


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


def intersect(p, d, q, e):
    """Crossing of the lines p + s*d and q + t*e."""
    den = d[0] * e[1] - d[1] * e[0]
    s = ((q[0] - p[0]) * e[1] - (q[1] - p[1]) * e[0]) / den
    return (p[0] + s * d[0], p[1] + s * d[1])



def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def dot(cx, cy, r):
    """A small round spot as an octagon: at two or three pixels across it
    looks the same as a circle and costs the rasterizer less."""
    return polygon(*[(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
                     for a in range(0, 360, 45)])


def smooth(points):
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
