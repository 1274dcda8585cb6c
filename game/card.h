// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "picture.h"

// A playing card as a value. rank and suit point at the shared texts of
// kRankTexts and kSuitTexts, so two cards share a suit exactly when their
// suit pointers are equal.
struct Card {
    const char* rank;
    const char* suit;
    Picture picture;
};

// Lowest rank first.
extern const char* const kRankTexts[9];
// The order in which the deck is built.
extern const char* const kSuitTexts[4];

// 1 for "6" up to 9 for "A"; 0 for a text that is no rank.
int RankValue(const char* rank);
bool RankHigher(const char* a, const char* b);
bool SameRank(const Card& a, const Card& b);
// May card be laid on attack, when trump is the turned-up trump card?
bool Beats(const Card& card, const Card& attack, const Card& trump);
// The picture resource showing the card; 195 for texts that name no card.
int CardPictureNumber(const char* rank, const char* suit);
