# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Outlines from absolute SVG path text, as the court figures are written."""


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



def parse(*ds):
    """The contours of every path text, in order."""
    return [c for d in ds for c in _parse(d)]
