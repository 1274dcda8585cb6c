// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A card's whole name in the player's language, in the grammatical role
// it stands in within a sentence: "Ace of hearts", "la dame de cœur",
// "srdcovou dámu". Each role is a text of its own for every card, so a
// language gives each its article and its case.

#include <QString>

struct Card;

enum class CardRole {
    Alone,           // a picture's name, or the subject of a sentence
    Object,          // the object of beats, leads, adds
    AfterWith,       // after "with": the card that beats
    InWrongMoveBox,  // the card the wrong-move box shows
};

// The card shown by picture number; empty for a number that is no card.
QString CardName(int number, CardRole role);
QString CardName(const Card& card, CardRole role);
