#include "card.h"

#include <cstring>

const char* const kRankTexts[9] = {"6", "7", "8", "9", "10", "J", "Q", "K", "A"};
const char* const kSuitTexts[4] = {"hearts", "diamonds", "clubs", "spades"};

namespace {

// Rows in the order of kSuitTexts, columns in the order of kRankTexts.
constexpr int kPictureNumbers[4][9] = {
    {175, 176, 177, 178, 182, 180, 174, 181, 179},
    {166, 167, 168, 169, 173, 171, 165, 172, 170},
    {156, 157, 158, 159, 163, 161, 155, 162, 160},
    {184, 185, 186, 187, 191, 189, 183, 190, 188},
};

constexpr int kUnknownCardPicture = 195;

int IndexOfText(const char* text, const char* const* texts, int count) {
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(text, texts[i]) == 0) return i;
    }
    return -1;
}

}  // namespace

int RankValue(const char* rank) {
    return IndexOfText(rank, kRankTexts, 9) + 1;
}

bool RankHigher(const char* a, const char* b) {
    return RankValue(a) > RankValue(b);
}

bool SameRank(const Card& a, const Card& b) {
    return std::strcmp(a.rank, b.rank) == 0;
}

bool Beats(const Card& card, const Card& attack, const Card& trump) {
    if (card.suit == attack.suit && RankHigher(card.rank, attack.rank)) return true;
    return card.suit == trump.suit && card.suit != attack.suit;
}

int CardPictureNumber(const char* rank, const char* suit) {
    const int s = IndexOfText(suit, kSuitTexts, 4);
    if (s < 0) return kUnknownCardPicture;
    const int r = IndexOfText(rank, kRankTexts, 9);
    if (r < 0) return kUnknownCardPicture;
    return kPictureNumbers[s][r];
}
