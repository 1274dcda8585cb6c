// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "tests/game/table_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/state_checks.h"

namespace {

using namespace controls;

// Tests what a click on a card in the player's hand does, both when the player attacks and when he
// defends. A position is laid out with Arrange, and the click goes in through OnHandCard, by slot,
// or OnHandPlace, by place on the visible page. An accepted card moves to the table, the hand
// closes up and is redrawn from page 0, and the computer answers within the same call, so the log
// holds both moves. For a refused click the tests compare state with a copy taken after the setup
// and expect it unchanged.
class PlayCardTest : public TableTest {};

// The rank rule has nothing to compare with on an empty table, so the ace of trumps is accepted.
TEST_F(PlayCardTest, FirstCardMayBeAnyCardATrumpToo) {
    Arrange(
        {.computer = {"7s", "8d", "9c", "10s", "Js", "Qs"}, .player = {"Ah", "7d", "8s", "9s", "10d", "Jc"}});

    game.OnHandCard(0);

    // The computer holds no higher trump and takes.
    EXPECT_EQ(view.Log(),
              (std::vector<std::string>{
                  "ShowAttackCard(0, " + Pic("Ah") + ")", logged::EnableButton(kScrollButton, false),
                  "ShowPlayerHand()", "ClearTableImages()", "ShowComputerHand()",
                  logged::EnableButton(kScrollButton, false), "ShowPlayerHand()",
                  "SetHint(\"Computer couldn't beat the cards, so it's again your move\")"}));
    EXPECT_TRUE(view.Messages().empty());
    EXPECT_EQ(ComputerHand(), (std::vector<std::string>{"7s", "8d", "9c", "10s", "Js", "Qs", "Ah"}));
    EXPECT_EQ(CheckInvariants(state), "");
}

struct RankRuleCase {
    const char* what;
    std::string attack;
    std::string defence;
    std::string clicked;
    std::string message;  // empty when the card is accepted
};

class RankRuleTest : public TableTest, public ::testing::WithParamInterface<RankRuleCase> {};

TEST_P(RankRuleTest, LaterCardsNeedARankOnTheTable) {
    const RankRuleCase& c = GetParam();
    Arrange({.computer = {"6d", "Kd", "Qd", "Ac", "As", "Ks"},
             .player = {c.clicked, "Jd"},
             .attack = {c.attack},
             .defence = {c.defence}});
    view.EnableButton(kOkButton, true);
    view.ClearLog();
    // Copied after the button setup, so that a difference can only come from the click.
    const GameState before = state;

    game.OnHandCard(0);

    if (c.message.empty()) {
        ASSERT_FALSE(view.Log().empty());
        // Only the first call is compared, because the computer's answer differs: it has no heart
        // to beat 7h or 10h, but Qd beats 9d. Index 1 is the place after the pair already on the
        // table.
        EXPECT_EQ(view.Log()[0], "ShowAttackCard(1, " + Pic(c.clicked) + ")");
        EXPECT_TRUE(view.Messages().empty());
    } else {
        EXPECT_EQ(view.Log(), (std::vector<std::string>{"ShowMessage(\"" + c.message + "\")"}));
        EXPECT_TRUE(SameState(state, before));
    }
}

// Ranks from both rows count, while the suit and the height of the card do not: 9d is accepted
// because of the computer's 9c, and 8c is refused though it lies between 7 and 9. The message
// gives the rank as its short text and the suit in full.
INSTANTIATE_TEST_SUITE_P(
    PlayCard, RankRuleTest,
    ::testing::Values(
        RankRuleCase{"the rank of the attack card", "7c", "9c", "7h", ""},
        RankRuleCase{"the computer's card counts as much", "7c", "9c", "9d", ""},
        RankRuleCase{"a rank not on the table", "7c", "9c", "8c", "Wrong move 8 of clubs"},
        RankRuleCase{"a lower rank not on the table", "8s", "9s", "7h", "Wrong move 7 of hearts"},
        RankRuleCase{"a ten, the rank of the beating card", "7c", "10c", "10h", ""},
        RankRuleCase{"an ace with no ace on the table", "7c", "10c", "Ad", "Wrong move A of diamonds"}),
    NamedByWhat{});

struct DefenceCase {
    const char* what;
    std::string attack;
    std::string clicked;
    bool accepted;
};

class DefenceClickTest : public TableTest, public ::testing::WithParamInterface<DefenceCase> {};

TEST_P(DefenceClickTest, OnlyACardThatBeatsIsLaid) {
    const DefenceCase& c = GetParam();  // hearts are trumps
    Arrange({.computer = {"Qd", "Kd", "Ad"},
             .player = {c.clicked, "Jd"},
             .attack = {c.attack},
             .playerDefends = 1});
    const GameState before = state;

    game.OnHandCard(0);

    if (c.accepted) {
        ASSERT_GE(view.Log().size(), 3u);
        EXPECT_EQ(view.Log()[0], "ShowDefenceCard(0, " + Pic(c.clicked) + ")");
        EXPECT_EQ(view.Log()[1], "ShowPlayerHand()");
        EXPECT_EQ(view.Log()[2], logged::EnableButton(kTakeButton, true));  // the computer's answer
    } else {
        // A defence card that does not beat is ignored without a message, unlike an attack card of
        // the wrong rank.
        EXPECT_TRUE(view.Log().empty());
        EXPECT_TRUE(SameState(state, before));
    }
}

// The lowest trump beats a plain ace, but between two trumps the rank decides. An ace of a third
// suit does not beat the nine, and neither does an equal rank in another suit.
INSTANTIATE_TEST_SUITE_P(PlayCard, DefenceClickTest,
                         ::testing::Values(DefenceCase{"higher, same suit", "9s", "10s", true},
                                           DefenceCase{"lower, same suit", "9s", "8s", false},
                                           DefenceCase{"equal rank", "9s", "9c", false},
                                           DefenceCase{"any trump on another suit", "As", "6h", true},
                                           DefenceCase{"higher trump on a trump", "9h", "10h", true},
                                           DefenceCase{"lower trump on a trump", "9h", "7h", false},
                                           DefenceCase{"a third suit", "9s", "Ac", false}),
                         NamedByWhat{});

TEST_F(PlayCardTest, PageOneShowsTheSeventhAndEighthCards) {
    Arrange({.computer = {"Ad"}, .player = {"6s", "7s", "8s", "9s", "10s", "Js", "Qc", "Kc"}});
    // Place k on page 1 is slot 6 + k. The eight cards fill slots 0 to 7, so places 2 to 5 are
    // empty and place 1 is slot 7, the king of clubs.
    state.m_handPage = 1;
    const GameState before = state;

    for (int k = 2; k < 6; ++k)
        game.OnHandPlace(k);
    EXPECT_EQ(view.Log(), std::vector<std::string>(4, "ShowMessage(\"There's no card here!\")"));
    EXPECT_TRUE(SameState(state, before));

    view.ClearLog();
    game.OnHandPlace(1);
    EXPECT_EQ(view.Log()[0], "ShowAttackCard(0, " + Pic("Kc") + ")");
    EXPECT_EQ(state.m_handPage, 0);
}

TEST_F(PlayCardTest, PlayedCardLeavesAClosedGapAndEmptySlotsAbove) {
    // Ad beats the seven and the computer keeps Ac, so the round stays open and no draw refills
    // the gap.
    Arrange({.computer = {"Ad", "Ac"}, .player = {"6s", "7d", "8c", "9s"}});

    game.OnHandCard(1);

    EXPECT_EQ(PlayerHand(), (std::vector<std::string>{"6s", "8c", "9s"}));
    for (int i = 0; i < 3; ++i) {
        // The pictures must move down together with the ranks and suits.
        EXPECT_EQ(HeadlessView::NumberOf(state.m_playerHand[i].picture), PictureOf(PlayerHand()[i]));
    }
    for (int i = 3; i < kHandSlots; ++i)
        EXPECT_EQ(state.m_playerHand[i].picture, state.m_emptyPicture) << i;
}

TEST_F(PlayCardTest, HighestFilledSlotBecomesEmpty) {
    Arrange({.computer = {"Ad", "Ac"}, .player = {"6s", "7d", "8c"}, .deckCount = 0});

    // No card lies above slot 2, so nothing moves down over it and it has to be emptied by itself.
    game.OnHandCard(2);

    EXPECT_EQ(PlayerHand(), (std::vector<std::string>{"6s", "7d"}));
    for (int i = 2; i < kHandSlots; ++i)
        EXPECT_EQ(state.m_playerHand[i].picture, state.m_emptyPicture) << i;
}

TEST_F(PlayCardTest, AcceptedCardRedrawsPageZeroSorted) {
    // The computer beats the card, so the hand stays as played from.
    Arrange({.computer = {"Ks", "Kd"}, .player = {"Qs", "6d", "7d", "8d", "9d", "10d", "Jd", "Ac", "6c"}});
    state.m_handPage = 1;

    game.OnHandPlace(0);  // slot 6, the jack of diamonds

    EXPECT_EQ(AttackRow(), (std::vector<std::string>{"Jd"}));
    EXPECT_EQ(DefenceRow(), (std::vector<std::string>{"Kd"}));
    EXPECT_EQ(state.m_handPage, 0);
    // The cards are in order of rank, and 6d stays ahead of 6c as in the hand before.
    EXPECT_EQ(PlayerHand(), (std::vector<std::string>{"6d", "6c", "7d", "8d", "9d", "10d", "Qs", "Ac"}));
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(view.PictureIn(kPlayerPlaces[k]), state.m_playerHand[k].picture);
}

struct ScrollAfterCase {
    const char* what;
    int cards;
    bool defending;
    bool scrollAfter;
};

class ScrollAfterPlayTest : public TableTest, public ::testing::WithParamInterface<ScrollAfterCase> {};

TEST_P(ScrollAfterPlayTest, ScrollStaysOnOnlyWithMoreThanSixCards) {
    const ScrollAfterCase& c = GetParam();
    const char* cards[] = {"10s", "6d", "7d", "8d", "9d", "10d", "Jd", "Qd"};
    Layout layout{.computer = {"Js", "Kd"}, .deckCount = 10};
    for (int i = 0; i < c.cards; ++i)
        layout.player.push_back(cards[i]);
    if (c.defending) {
        layout.attack = {"9s"};
        layout.playerDefends = 1;
    }
    Arrange(layout);
    // Scroll starts as the hand size before the click calls for, which is on in all four cases.
    view.EnableButton(kScrollButton, c.cards > 6);

    game.OnHandCard(0);  // the ten of spades: beaten by the jack, or beating the nine

    // Seven or six cards remain, so no refill hides the effect of the play on Scroll.
    EXPECT_EQ(state.m_playerCount, c.cards - 1);
    EXPECT_EQ(view.IsEnabled(kScrollButton), c.scrollAfter);
}

// Leaving seven cards keeps Scroll on and leaving six switches it off, whichever side is
// attacking.
INSTANTIATE_TEST_SUITE_P(PlayCard, ScrollAfterPlayTest,
                         ::testing::Values(ScrollAfterCase{"attacking from eight cards", 8, false, true},
                                           ScrollAfterCase{"attacking from seven cards", 7, false, false},
                                           ScrollAfterCase{"defending from eight cards", 8, true, true},
                                           ScrollAfterCase{"defending from seven cards", 7, true, false}),
                         NamedByWhat{});

// States the round flow never produces: the click is ignored.
TEST_F(PlayCardTest, ClicksWithNoRoomOrNothingToBeatAreIgnored) {
    struct OddState {
        const char* what;
        Layout layout;
    };
    const std::vector<OddState> states = {
        {"defending an empty table", {.computer = {"Ad"}, .player = {"10s", "Jd"}, .playerDefends = 1}},
        {"a seventh attack card",
         {.computer = {"Ad"},
          .player = {"10s", "Jd"},
          .attack = {"6s", "6c", "6d", "7s", "7c", "7d"},
          .defence = {"8s", "8c", "8d", "9s", "9c", "9d"}}},
        {"a seventh defence card",
         {.computer = {"Ad"},
          .player = {"10s", "Jd"},
          .attack = {"6s", "6c", "6d", "7s", "7c", "7d"},
          .defence = {"8s", "8c", "8d", "9s", "9c", "9d"},
          .playerDefends = 1}},
    };
    // Neither 10s nor Jd matches a rank on the full table, yet no wrong-move message is expected
    // for the seventh attack card: the lack of room is decided before the rank.
    for (const OddState& odd : states) {
        Arrange(odd.layout);
        const GameState before = state;
        game.OnHandCard(0);
        game.OnHandCard(1);
        EXPECT_TRUE(view.Log().empty()) << odd.what;
        EXPECT_TRUE(SameState(state, before)) << odd.what;
    }
}

TEST_F(PlayCardTest, SlotsOutsideTheHandAreIgnored) {
    Arrange({.computer = {"Ad"}, .player = {"10s", "Jd"}});
    const GameState before = state;
    // An empty slot on the page gets a message, but a slot or place outside the range is dropped
    // silently; places run from 0 to 5.
    game.OnHandCard(36);
    game.OnHandCard(255);
    game.OnHandPlace(-1);
    game.OnHandPlace(6);
    EXPECT_TRUE(view.Log().empty());
    EXPECT_TRUE(SameState(state, before));
}

}  // namespace
