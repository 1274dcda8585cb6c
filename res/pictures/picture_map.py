# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Which card or back each picture number shows, read from the game's own
numbers in game/resource_ids.h, so the game and the pictures cannot
disagree."""

import os
import re

HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "game", "resource_ids.h")

RANKS = ["6", "7", "8", "9", "10", "J", "Q", "K", "A"]
SUITS = ["hearts", "diamonds", "clubs", "spades"]


def card_pictures(path=HEADER):
    """{picture number: (rank, suit)} for the 36 cards. The table's column
    labels must name the ranks and its row labels the suits, each once."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    table = re.search(r"kCardPictures\[4\]\[9\] = \{\n(.*?)\n\};", text, re.S)
    if not table:
        raise ValueError(f"{path}: no kCardPictures table")
    lines = table.group(1).split("\n")
    ranks = lines[0].strip().lstrip("/").split()
    rows = [re.fullmatch(r"\s*\{([\d, ]+)\},\s*// (\w+)", line) for line in lines[1:]]
    if sorted(ranks) != sorted(RANKS) or None in rows or sorted(r.group(2) for r in rows) != sorted(SUITS):
        raise ValueError(f"{path}: the table is not labelled by the nine ranks and the four suits")
    cards = {}
    for row in rows:
        numbers = [int(n) for n in row.group(1).split(",")]
        if len(numbers) != len(ranks):
            raise ValueError(f"{path}: the row of {row.group(2)} has {len(numbers)} numbers")
        for rank, number in zip(ranks, numbers):
            cards[number] = (rank, row.group(2))
    if len(cards) != len(RANKS) * len(SUITS):
        raise ValueError(f"{path}: a picture number is given to two cards")
    return cards


# The pictures besides the cards, by their names in the header.
NAMED = ["kStripedBack", "kMarbledBack", "kFelt", "kWindowIcon", "kProgramIcon"]


def named_pictures(path=HEADER):
    """{name: picture number} for the backs, the felt and the icons. Each
    name must be given once, and no two pictures, cards included, may share
    a number."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    named = {}
    for name in NAMED:
        found = re.findall(rf"^inline constexpr int {name} = (\d+);", text, re.M)
        if len(found) != 1:
            raise ValueError(f"{path}: {name} is given {len(found)} times")
        named[name] = int(found[0])
    numbers = list(named.values()) + list(card_pictures(path))
    if len(set(numbers)) != len(numbers):
        raise ValueError(f"{path}: a picture number is given to two pictures")
    return named
