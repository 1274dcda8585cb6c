// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "card.h"
#include "card_pictures.h"

#include <cstdint>
#include <cstring>

namespace {

// The shared texts sit in two blocks, so the address of a card's text
// tells which rank or suit it is without reading it. Texts from elsewhere
// are compared letter by letter and give the same answers.
constexpr char kRankBlock[9][3] = {"6", "7", "8", "9", "10", "J", "Q", "K", "A"};
constexpr char kSuitBlock[4][9] = {"hearts", "diamonds", "clubs", "spades"};

constexpr int kUnknownCardPicture = 195;

// The row of block that text is, or -1 when text lies outside the block.
template <std::size_t Rows, std::size_t Width>
int RowOf(const char* text, const char (&block)[Rows][Width]) {
    const std::uintptr_t offset =
        reinterpret_cast<std::uintptr_t>(text) - reinterpret_cast<std::uintptr_t>(&block[0][0]);
    if (offset >= Rows * Width || offset % Width != 0) return -1;
    return static_cast<int>(offset / Width);
}

// The row of block whose text equals text, or -1.
template <std::size_t Rows, std::size_t Width>
int IndexOf(const char* text, const char (&block)[Rows][Width]) {
    if (const int row = RowOf(text, block); row >= 0) return row;
    for (std::size_t i = 0; i < Rows; ++i) {
        if (std::strcmp(text, block[i]) == 0) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

const char* const kRankTexts[9] = {kRankBlock[0], kRankBlock[1], kRankBlock[2],
                                   kRankBlock[3], kRankBlock[4], kRankBlock[5],
                                   kRankBlock[6], kRankBlock[7], kRankBlock[8]};
const char* const kSuitTexts[4] = {kSuitBlock[0], kSuitBlock[1], kSuitBlock[2], kSuitBlock[3]};

int RankValue(const char* rank) {
    return IndexOf(rank, kRankBlock) + 1;
}

bool RankHigher(const char* a, const char* b) {
    return RankValue(a) > RankValue(b);
}

bool SameRank(const Card& a, const Card& b) {
    if (a.rank == b.rank) return true;
    // Two different shared texts are two different ranks.
    if (RowOf(a.rank, kRankBlock) >= 0 && RowOf(b.rank, kRankBlock) >= 0) return false;
    return std::strcmp(a.rank, b.rank) == 0;
}

bool Beats(const Card& card, const Card& attack, const Card& trump) {
    if (card.suit == attack.suit && RankHigher(card.rank, attack.rank)) return true;
    return card.suit == trump.suit && card.suit != attack.suit;
}

int CardPictureNumber(const char* rank, const char* suit) {
    const int s = IndexOf(suit, kSuitBlock);
    if (s < 0) return kUnknownCardPicture;
    const int r = IndexOf(rank, kRankBlock);
    if (r < 0) return kUnknownCardPicture;
    return kCardPictures[s][r];
}
