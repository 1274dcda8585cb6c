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
