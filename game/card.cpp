// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/card.h"

#include <cstring>

using card_texts::kRankBlock;
using card_texts::kSuitBlock;
using card_texts::RowOf;

namespace {

constexpr int kUnknownCardPicture = pictures::kStripedBack;

// The row of block whose text equals text, or -1.
template <std::size_t Rows, std::size_t Width>
int IndexOf(const char* text, const char (&block)[Rows][Width]) {
    if (const int row = RowOf(text, block); row >= 0) return row;
    for (std::size_t i = 0; i < Rows; ++i) {
        if (text[0] == block[i][0] && std::strcmp(text, block[i]) == 0) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

const char* const kRankTexts[9] = {kRankBlock[0], kRankBlock[1], kRankBlock[2], kRankBlock[3], kRankBlock[4],
                                   kRankBlock[5], kRankBlock[6], kRankBlock[7], kRankBlock[8]};
const char* const kSuitTexts[4] = {kSuitBlock[0], kSuitBlock[1], kSuitBlock[2], kSuitBlock[3]};

int card_texts::RankValueOfText(const char* rank) {
    // The rules name ranks by literal texts, so this runs at many moves:
    // rank texts are one or two letters, compared here as strcmp would.
    for (int i = 0; i < 9; ++i) {
        const char* text = kRankBlock[i];
        if (rank[0] == text[0] && rank[1] == text[1] && (text[1] == '\0' || rank[2] == '\0')) return i + 1;
    }
    return 0;
}

bool card_texts::SameText(const char* a, const char* b) {
    return std::strcmp(a, b) == 0;
}

int card_texts::CardPictureNumberOfText(const char* rank, const char* suit) {
    const int s = IndexOf(suit, kSuitBlock);
    if (s < 0) return kUnknownCardPicture;
    const int r = IndexOf(rank, kRankBlock);
    if (r < 0) return kUnknownCardPicture;
    return pictures::kCardPictures[s][r];
}
