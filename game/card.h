// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

#include "game/picture.h"
#include "game/resource_ids.h"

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

namespace card_texts {

// The shared texts sit in two blocks, so the address of a card's text
// tells which rank or suit it is without reading it. Texts from elsewhere
// are compared letter by letter and give the same answers. Rows of a
// power of two in width make the address test a mask and a shift.
// The window never shows them: it names each card whole, in the player's
// language.
inline constexpr char kRankBlock[9][4] = {"6", "7", "8", "9", "10", "J", "Q", "K", "A"};
inline constexpr char kSuitBlock[4][16] = {"hearts", "diamonds", "clubs", "spades"};

// The row of block that text is, or -1 when text lies outside the block.
template <std::size_t Rows, std::size_t Width>
int RowOf(const char* text, const char (&block)[Rows][Width]) {
    const std::uintptr_t offset =
        reinterpret_cast<std::uintptr_t>(text) - reinterpret_cast<std::uintptr_t>(&block[0][0]);
    if (offset >= Rows * Width || offset % Width != 0) return -1;
    return static_cast<int>(offset / Width);
}

// RankValue and CardPictureNumber of texts outside the blocks, read
// letter by letter.
int RankValueOfText(const char* rank);
int CardPictureNumberOfText(const char* rank, const char* suit);
bool SameText(const char* a, const char* b);

// Are a and b the same text, when block holds them or one of them?
template <std::size_t Rows, std::size_t Width>
bool SameTextOf(const char* a, const char* b, const char (&block)[Rows][Width]) {
    if (a == b) return true;
    // Two different shared texts are two different texts.
    if (RowOf(a, block) >= 0 && RowOf(b, block) >= 0) return false;
    return SameText(a, b);
}

}  // namespace card_texts

// The shared text of the rank written letters, found as the program is
// compiled: where a rule names a rank, it is then ranked by its address
// instead of letter by letter. A text that is no rank does not compile.
consteval const char* SharedRank(std::string_view letters) {
    for (const auto& text : card_texts::kRankBlock)
        if (letters == text) return text;
    throw "no such rank";
}

// 1 for "6" up to 9 for "A"; 0 for a text that is no rank. Cards are ranked
// many times a move, so the shared texts are told by address here.
inline int RankValue(const char* rank) {
    const int row = card_texts::RowOf(rank, card_texts::kRankBlock);
    return row >= 0 ? row + 1 : card_texts::RankValueOfText(rank);
}

inline bool RankHigher(const char* a, const char* b) {
    return RankValue(a) > RankValue(b);
}

inline bool SameRank(const Card& a, const Card& b) {
    return card_texts::SameTextOf(a.rank, b.rank, card_texts::kRankBlock);
}

// Are the suit texts a and b equal, letter for letter?
inline bool SameSuitText(const char* a, const char* b) {
    return card_texts::SameTextOf(a, b, card_texts::kSuitBlock);
}

// May card be laid on attack, when trump is the turned-up trump card?
inline bool Beats(const Card& card, const Card& attack, const Card& trump) {
    if (card.suit == attack.suit && RankHigher(card.rank, attack.rank)) return true;
    return card.suit == trump.suit && card.suit != attack.suit;
}

// The picture resource showing the card; the striped back for texts that
// name no card.
inline int CardPictureNumber(const char* rank, const char* suit) {
    const int s = card_texts::RowOf(suit, card_texts::kSuitBlock);
    const int r = card_texts::RowOf(rank, card_texts::kRankBlock);
    return s >= 0 && r >= 0 ? pictures::kCardPictures[s][r] : card_texts::CardPictureNumberOfText(rank, suit);
}
