# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The card place's size and the colours of the designs."""


W, H = 69, 94            # the card place, in logical pixels
CX, CY = W / 2, H / 2

RED = "#c8102e"
BLACK = "#1a1a1a"
INK = "#2b2b2b"
GOLD = "#e8b420"
SKIN = "#f8dcc0"
BLUE = "#2150a8"
COURT_RED = "#c8202c"
GREEN = "#2f7d3a"
FELT = "#7d9886"
PANEL = "#fdf8ec"
