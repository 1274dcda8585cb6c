# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""SVG text from outlines: compact relative path data, elements, the document."""

from card_style import W, H
from geometry import transformed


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
