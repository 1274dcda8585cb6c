// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <ctime>
#include <set>

#include "game/game.h"
#include "tests/game/table_fixture.h"
#include "tests/support/recording_view.h"
#include "tests/support/stub_random.h"

namespace {

using namespace pictures;

// Card i of the deck as built, before the shuffle.
std::string BuildCard(int i) {
    // Nine ranks make a suit, so i = 9 is the six of the second suit.
    return NameOf(Card{kRankTexts[i % 9], kSuitTexts[i / 9], kNoPicture});
}

// Counts the calls and hands out 0, 1, 2 and so on without starting again after Seed, so a second
// deck draws 36 to 71.
class CallCounter final : public RandomSource {
public:
    void Seed() override { ++seeds; }
    int Draw() override { return draws++; }
    int seeds = 0;
    int draws = 0;
};

struct DeckView {
    // state must stay ahead of view, since members are initialised in the order of declaration and
    // view is built on state.
    GameState state{};
    RecordingView view{state};
};

TEST(BuildDeck, CountingStubLeavesTheBuildOrder) {
    DeckView t;
    CountingRandom random;
    Game game(t.state, t.view, &random);
    game.BuildDeck();
    for (int i = 0; i < 36; ++i)
        EXPECT_EQ(NameOf(t.state.m_deck[i]), BuildCard(i)) << i;
    EXPECT_EQ(HeadlessView::NumberOf(t.state.m_deck[0].picture), kCardPictures[kHearts][kSix]);
    EXPECT_EQ(HeadlessView::NumberOf(t.state.m_deck[35].picture), kCardPictures[kSpades][kAce]);
}

class ConstantDrawTest : public ::testing::TestWithParam<int> {};

// Every step swaps card i with the same place, which carries the last card
// built to the bottom and moves every other card up by one.
TEST_P(ConstantDrawTest, PutsTheAceOfSpadesAtTheBottom) {
    DeckView t;
    ConstantRandom random(GetParam());
    Game game(t.state, t.view, &random);
    game.BuildDeck();
    EXPECT_EQ(NameOf(t.state.m_deck[0]), "As");
    for (int i = 1; i < 36; ++i)
        EXPECT_EQ(NameOf(t.state.m_deck[i]), BuildCard(i - 1)) << i;
}

// The two ends of the deck reach the same order by different swaps. With 0, step i puts card i - 1
// from place 0 into place i and leaves card i at the bottom. With 35, the first step brings the
// ace of spades down, and the later ones pass the other cards up through place 35.
INSTANTIATE_TEST_SUITE_P(Deck, ConstantDrawTest, ::testing::Values(0, 35),
                         [](const auto& info) { return "AlwaysDraws" + std::to_string(info.param); });

TEST(BuildDeck, SeedsOnceAndDrawsThirtySixNumbersPerDeck) {
    DeckView t;
    CallCounter random;
    Game game(t.state, t.view, &random);
    game.BuildDeck();
    EXPECT_EQ(random.seeds, 1);
    EXPECT_EQ(random.draws, 36);
    // A second deck on the same game seeds again, so the totals double.
    game.BuildDeck();
    EXPECT_EQ(random.seeds, 2);
    EXPECT_EQ(random.draws, 72);
}

TEST(BuildDeck, LoadsEveryPictureAnewInBuildOrder) {
    DeckView t;
    // The constant draw reorders the deck, so a log in build order shows that loading does not
    // follow the shuffled order.
    ConstantRandom random(7);
    Game game(t.state, t.view, &random);
    game.BuildDeck();
    std::vector<std::string> expected;
    for (int i = 0; i < 36; ++i) {
        expected.push_back("LoadPicture(" + std::to_string(PictureOf(BuildCard(i))) + ")");
    }
    EXPECT_EQ(t.view.Log(), expected);

    std::set<Picture> handles;
    for (const Card& card : t.state.m_deck) {
        // The picture has to travel with its card through the swaps.
        EXPECT_EQ(HeadlessView::NumberOf(card.picture), CardPictureNumber(card.rank, card.suit));
        handles.insert(card.picture);
    }
    EXPECT_EQ(handles.size(), 36u);
}

TEST(BuildDeck, DrawsOutsideTheDeckStillGiveEveryCardOnce) {
    DeckView t;
    ConstantRandom random(-1);
    Game game(t.state, t.view, &random);
    game.BuildDeck();
    std::set<std::string> names;
    for (const Card& card : t.state.m_deck)
        names.insert(NameOf(card));
    // A set drops duplicates, so 36 names mean that no card was lost or doubled by a draw of -1.
    EXPECT_EQ(names.size(), 36u);
}

TEST(BuildDeck, TwoDecksInTheSameSecondAreTheSame) {
    DeckView first;
    DeckView second;
    Game a(first.state, first.view);
    Game b(second.state, second.view);
    // Retry when the clock ticks between the two decks.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::time_t before = std::time(nullptr);
        a.BuildDeck();
        b.BuildDeck();
        // The check comes before the comparison, so decks built across a tick are thrown away and
        // not reported as a difference.
        if (std::time(nullptr) != before) continue;
        for (int i = 0; i < 36; ++i) {
            EXPECT_EQ(NameOf(first.state.m_deck[i]), NameOf(second.state.m_deck[i])) << i;
        }
        return;
    }
    FAIL() << "the clock kept ticking between two decks";
}

}  // namespace
