// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What each place and counter of the table is, in words, for screen
// readers: "your hand, place 3", "table, attack 2", "cards left in the
// deck". Places are counted from 1 at the left, as a player counts them;
// attack k and defence k are the pair that lies one on the other.

#include <QString>

#include <utility>
#include <vector>

// Every picture place and every counter: its control and its description.
std::vector<std::pair<int, QString>> PlaceDescriptions();
// The trump place names the trump suit, which holds for the whole game,
// also once the place shows the felt: "trump card, hearts are trumps".
QString TrumpDescription(const char* suit);
// The name of a place that shows no card, where the felt alone would not
// tell a screen reader's flat review where it lies: a table place names
// its row and number, so that the attack and the defence row read apart,
// and the trump place the trumps, which hold once the card is drawn.
// Empty for any other place.
QString EmptyPlaceName(int control, const char* trumpSuit);
// The hint line's name: the hint as a sentence of its own, so that flat
// review, which reads the deck's counter on the same line right after it,
// reads the two apart. A hint that ends without a stop gets one.
QString HintName(const QString& hint);
