// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/card.h"
#include "game/resource_ids.h"
#include "tests/support/case_name.h"

namespace {

// Checks how cards are ranked, compared, beaten and matched to their pictures. The ranks are
// spelled out again here, so the shared table is held against a second list and not against
// itself. Several tests pass copies of the texts at other addresses, since the answers must depend
// on the characters alone. The beating rule runs from a table of cases whose numbers index the
// shared texts.
const char* const kRanks[] = {"6", "7", "8", "9", "10", "J", "Q", "K", "A"};

TEST(RankValue, FollowsTheRankOrder) {
    for (int i = 0; i < 9; ++i) {
        // Values start at 1, so "6" gives 1 and "A" gives 9, which leaves 0 free to mean no rank.
        EXPECT_EQ(RankValue(kRanks[i]), i + 1) << kRanks[i];
        EXPECT_STREQ(kRankTexts[i], kRanks[i]);
    }
}

TEST(RankValue, IsZeroForTextsThatAreNoRank) {
    // Near misses: "1" is only the start of "10", "10 " has a trailing space and "j" is in the
    // wrong case. The whole text has to match.
    for (const char* text : {"", "5", "j", "1", "10 ", "AA", "hearts"}) {
        EXPECT_EQ(RankValue(text), 0) << '"' << text << '"';
    }
}

TEST(RankHigher, IsStrictAndNotTextOrder) {
    // In text order "10" comes before "9", because '1' is less than '9'; a plain string comparison
    // would fail here.
    EXPECT_TRUE(RankHigher("10", "9"));
    EXPECT_FALSE(RankHigher("9", "10"));
    EXPECT_FALSE(RankHigher("K", "K"));
    for (int a = 0; a < 9; ++a) {
        for (int b = 0; b < 9; ++b) {
            // Covers all 81 pairs; where a equals b neither rank is higher.
            EXPECT_EQ(RankHigher(kRanks[a], kRanks[b]), a > b) << kRanks[a] << " over " << kRanks[b];
        }
    }
}

TEST(RankHigher, ComparesTextsNotTheirAddresses) {
    const std::string ten = "10";
    const std::string nine = "9";
    EXPECT_TRUE(RankHigher(ten.c_str(), kRankTexts[3]));
    // The two nines have equal characters at different addresses, so neither may count as higher.
    EXPECT_FALSE(RankHigher(nine.c_str(), kRankTexts[3]));
}

TEST(SameRank, ComparesRankTextsOnly) {
    const std::string ownTen = "10";
    const Card tenHearts{kRankTexts[4], kSuitTexts[0], Picture{1}};
    const Card tenSpades{kRankTexts[4], kSuitTexts[3], Picture{2}};
    // The card refers to the characters of ownTen, so that string must outlive it.
    const Card copiedTen{ownTen.c_str(), kSuitTexts[2], Picture{3}};
    const Card nineHearts{kRankTexts[3], kSuitTexts[0], Picture{4}};
    EXPECT_TRUE(SameRank(tenHearts, tenSpades));
    EXPECT_TRUE(SameRank(tenHearts, copiedTen));
    EXPECT_FALSE(SameRank(tenHearts, nineHearts));
}

// Cards of the game refer to the shared texts; copies of the texts must
// give the same answers as the shared ones.
TEST(CardTexts, CopiesCompareLikeTheSharedTexts) {
    // Each string owns its characters, so no copy shares an address with the table.
    std::vector<std::string> copies(kRankTexts, kRankTexts + 9);
    for (int a = 0; a < 9; ++a) {
        EXPECT_EQ(RankValue(copies[a].c_str()), a + 1);
        for (int b = 0; b < 9; ++b) {
            const Card shared{kRankTexts[a], kSuitTexts[0], Picture{1}};
            const Card other{kRankTexts[b], kSuitTexts[1], Picture{2}};
            const Card copied{copies[b].c_str(), kSuitTexts[1], Picture{3}};
            EXPECT_EQ(SameRank(shared, other), a == b);
            EXPECT_EQ(SameRank(shared, copied), a == b);
        }
        for (int s = 0; s < 4; ++s) {
            const std::string suit = kSuitTexts[s];
            EXPECT_EQ(CardPictureNumber(copies[a].c_str(), suit.c_str()),
                      CardPictureNumber(kRankTexts[a], kSuitTexts[s]));
        }
    }
    // A text inside a shared one is not that one: "0" is the end of "10".
    EXPECT_EQ(RankValue(kRankTexts[4] + 1), 0);
    // Without its first letter a suit text is still the end of a valid one, yet it must name no
    // suit.
    EXPECT_EQ(CardPictureNumber(kRankTexts[0], kSuitTexts[1] + 1), pictures::kStripedBack);
}

// One row: the first rank and suit are the card played, the attack pair is the card it has to
// beat.
struct BeatsCase {
    const char* what;
    int rank;  // index into kRankTexts
    int suit;  // index into kSuitTexts
    int attackRank;
    int attackSuit;
    bool beats;
};

constexpr int H = 0, D = 1, C = 2, S = 3;  // hearts are trumps below
// Indexes from 0, one less than RankValue gives: RJ is 5, while "J" has the value 6.
constexpr int R6 = 0, R9 = 3, R10 = 4, RJ = 5, RQ = 6, RK = 7, RA = 8;

class BeatsTest : public ::testing::TestWithParam<BeatsCase> {};

TEST_P(BeatsTest, FollowsTheBeatingRule) {
    const BeatsCase& c = GetParam();
    const Card trump{kRankTexts[R6], kSuitTexts[H], Picture{9}};
    const Card card{kRankTexts[c.rank], kSuitTexts[c.suit], Picture{1}};
    const Card attack{kRankTexts[c.attackRank], kSuitTexts[c.attackSuit], Picture{2}};
    EXPECT_EQ(Beats(card, attack, trump), c.beats) << c.what;
}

// The rows cover each branch of the rule: within one suit only a strictly higher rank beats, a
// trump beats any other suit whatever its rank, and a card of a third suit loses even as an ace on
// a nine.
INSTANTIATE_TEST_SUITE_P(Cards, BeatsTest,
                         ::testing::Values(BeatsCase{"higher card of the same suit", R10, S, R9, S, true},
                                           BeatsCase{"lower card of the same suit", R9, S, R10, S, false},
                                           BeatsCase{"equal rank of the same suit", R9, S, R9, S, false},
                                           BeatsCase{"trump 6 on a non-trump ace", R6, H, RA, C, true},
                                           BeatsCase{"non-trump ace on a trump 6", RA, C, R6, H, false},
                                           BeatsCase{"higher card of a third suit", RA, D, R9, C, false},
                                           BeatsCase{"trump queen on a trump jack", RQ, H, RJ, H, true},
                                           BeatsCase{"trump queen on a trump king", RQ, H, RK, H, false}),
                         NamedByWhat{});

// The numbers themselves are pinned in resource_ids_test.cpp.
TEST(CardPictureNumber, MatchesThePictureResources) {
    for (int s = 0; s < 4; ++s) {
        for (int r = 0; r < 9; ++r) {
            // The table is indexed by suit and then rank, the reverse of the function's arguments.
            EXPECT_EQ(CardPictureNumber(kRankTexts[r], kSuitTexts[s]), pictures::kCardPictures[s][r])
                << kRankTexts[r] << " of " << kSuitTexts[s];
        }
    }
}

TEST(CardPictureNumber, GivesTheOtherBackForTextsThatNameNoCard) {
    using pictures::kStripedBack;
    EXPECT_EQ(CardPictureNumber("5", "hearts"), kStripedBack);
    EXPECT_EQ(CardPictureNumber("6", "stars"), kStripedBack);
    EXPECT_EQ(CardPictureNumber("", ""), kStripedBack);
    EXPECT_EQ(CardPictureNumber("Hearts", "6"), kStripedBack);
}

}  // namespace
