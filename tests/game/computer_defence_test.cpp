// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "tests/game/table_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/state_checks.h"

namespace {

using namespace controls;

// Tests how the computer answers an attack card: which card it beats with, when it takes the table
// instead, and when its answer ends the round or the game. Each test lays out a position with
// Arrange, clicks one of the player's cards through OnHandCard, and then reads the shared state
// and the calls that view has logged. DefenceChoiceTest runs a table of positions that differ in
// trump, deck size and hand, while the ComputerDefenceTest cases follow the steps after the
// choice, such as refilling hands and passing the lead. Arrange has to come first, because the
// click acts on the position it left.
struct ChoiceCase {
    const char* what;
    std::string trump;
    int deck;
    std::string attack;
    std::vector<std::string> hand;
    std::string beatWith;  // empty: the computer takes
};

class DefenceChoiceTest : public TableTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(DefenceChoiceTest, BeatsWithTheLowestFittingCardOrTakes) {
    const ChoiceCase& c = GetParam();
    // The attack card goes in slot 0, the slot clicked below. The two further cards keep the
    // player's hand from running empty, which would close the round and clear the defence row
    // before it is read.
    Arrange({.trump = c.trump, .computer = c.hand, .player = {c.attack, "Ad", "Kd"}, .deckCount = c.deck});

    game.OnHandCard(0);

    if (c.beatWith.empty()) {
        std::vector<std::string> taken = c.hand;
        taken.push_back(c.attack);
        EXPECT_EQ(ComputerHand(), taken) << c.what;
        EXPECT_EQ(view.TextIn(kHintLine), "Computer couldn't beat the cards, so it's again your move");
    } else {
        EXPECT_EQ(DefenceRow(), (std::vector<std::string>{c.beatWith})) << c.what;
    }
}

// The deck size decides whether a trump 8 is spent on a plain card: it is held back at 12 and 10
// and played at 9. A trump 6 is played even at 12, and with an empty deck the lowest of Kh, Jh and
// Qh goes.
INSTANTIATE_TEST_SUITE_P(
    ComputerDefence, DefenceChoiceTest,
    ::testing::Values(
        ChoiceCase{"lowest higher card of the suit", "6c", 20, "8h", {"10h", "9h", "Jh", "6c"}, "9h"},
        ChoiceCase{"the suit before a trump", "6h", 20, "9s", {"7h", "As"}, "As"},
        ChoiceCase{"trump 6 with a big deck", "Ah", 12, "9s", {"8h", "6h", "7s"}, "6h"},
        ChoiceCase{"no trump 8 with a deck of 12", "Ah", 12, "9s", {"8h", "7s"}, ""},
        ChoiceCase{"no trump 8 with a deck of 10", "Ah", 10, "9s", {"8h", "7s"}, ""},
        ChoiceCase{"trump 8 with a deck of 9", "Ah", 9, "9s", {"8h", "7s"}, "8h"},
        ChoiceCase{"lowest trump of any rank late", "Ah", 0, "9s", {"Kh", "Jh", "Qh"}, "Jh"},
        ChoiceCase{"a trump only by a higher trump", "Ah", 5, "9h", {"Jh", "10h", "6s"}, "10h"},
        ChoiceCase{"a trump taken when nothing is higher", "Ah", 5, "9h", {"7h", "As"}, ""}),
    NamedByWhat{});

class ComputerDefenceTest : public TableTest {};

TEST_F(ComputerDefenceTest, BeatenCardLeavesTheRoundOpenForOk) {
    Arrange({.computer = {"Ks", "9s", "Ad"}, .player = {"8s", "Kd", "Qd"}});

    game.OnHandCard(0);

    EXPECT_EQ(view.Log(),
              (std::vector<std::string>{"ShowAttackCard(0, " + Pic("8s") + ")",
                                        logged::EnableButton(kScrollButton, false), "ShowPlayerHand()",
                                        "ShowDefenceCard(0, " + Pic("9s") + ")", "ShowComputerHand()",
                                        logged::EnableButton(kOkButton, true),
                                        "SetHint(\"Press OK to end your move, or add another card\")"}));
    EXPECT_EQ(ComputerHand(), (std::vector<std::string>{"Ks", "Ad"}));
    // The ace moved from slot 2 down to slot 1, so the vacated slot must hold the empty picture.
    EXPECT_EQ(state.m_computerHand[2].picture, state.m_emptyPicture);
    EXPECT_EQ(state.m_playerDefends, 0);
}

TEST_F(ComputerDefenceTest, TakesTheTableInPairOrderAndThePlayerLeadsAgain) {
    Arrange({.computer = {"Ad", "Ac"},
             .player = {"9h", "Ks", "Qs"},
             .attack = {"7c", "9s"},
             .defence = {"8c", "10s"}});
    // OK starts switched on so that finding it off at the end shows a change. ClearLog then drops
    // this setup call from the log.
    view.EnableButton(kOkButton, true);
    view.ClearLog();
    const int trash = state.m_trashCount;

    game.OnHandCard(0);  // the nine of hearts, a trump: nothing beats it

    // Each later attack card comes ahead of the defence card of the pair before it: 7c, then 9s
    // and 8c, then 9h and 10s.
    EXPECT_EQ(ComputerHand(), (std::vector<std::string>{"Ad", "Ac", "7c", "9s", "8c", "9h", "10s"}));
    EXPECT_EQ(view.Log(),
              (std::vector<std::string>{
                  "ShowAttackCard(2, " + Pic("9h") + ")", logged::EnableButton(kScrollButton, false),
                  "ShowPlayerHand()", "ClearTableImages()", "ShowComputerHand()",
                  logged::EnableButton(kScrollButton, false), "ShowPlayerHand()",
                  "SetHint(\"Computer couldn't beat the cards, so it's again your move\")"}));
    // Three cards less the one played leave two, and the player draws four.
    EXPECT_EQ(state.m_playerCount, 6);
    EXPECT_EQ(state.m_trashCount, trash);
    EXPECT_EQ(state.m_playerDefends, 0);
    EXPECT_FALSE(view.IsEnabled(kOkButton));
    EXPECT_EQ(CheckInvariants(state), "");
}

TEST_F(ComputerDefenceTest, TakingDoesNotRefillAFullHand) {
    Arrange({.computer = {"Ad", "Ac"}, .player = {"9h", "Ks", "Qs", "Js", "10s", "9s", "8s"}});
    game.OnHandCard(0);
    EXPECT_EQ(state.m_playerCount, 6);
    EXPECT_EQ(state.m_computerCount, 3);
    EXPECT_EQ(state.m_deckCount, 24);
}

TEST_F(ComputerDefenceTest, SixthPairClosesTheRoundAtOnce) {
    Arrange({.computer = {"10d", "Ks", "Qd"},
             .player = {"9d", "Kc", "Qc"},
             .attack = {"6c", "6d", "7s", "9s", "8c"},
             .defence = {"7c", "8d", "9c", "Js", "10c"},
             .deck = {"6h", "7h", "8h", "9h", "10h", "Jh", "Qh", "Kh", "Ah", "7d"}});
    const int trash = state.m_trashCount;

    game.OnHandCard(0);

    EXPECT_EQ(state.m_trashCount, trash + 12);
    // The player draws the top four, the computer the four below, then it leads.
    EXPECT_EQ(PlayerHand(), (std::vector<std::string>{"7d", "Qc", "Qh", "Kc", "Kh", "Ah"}));
    EXPECT_EQ(ComputerHand(), (std::vector<std::string>{"Ks", "8h", "9h", "10h", "Jh"}));
    // Before leading, the computer held Ks, Qd and 8h to Jh; it leads Qd and keeps five.
    EXPECT_EQ(AttackRow(), (std::vector<std::string>{"Qd"}));
    EXPECT_EQ(state.m_playerDefends, 1);
    EXPECT_FALSE(view.IsEnabled(kOkButton));
    EXPECT_EQ(CheckInvariants(state), "");
}

TEST_F(ComputerDefenceTest, BeatingWithItsLastCardClosesTheRound) {
    Arrange({.computer = {"9s"}, .player = {"7s", "Kd"}, .deckCount = 20});
    game.OnHandCard(0);
    EXPECT_EQ(state.m_attackCount, 1);  // the computer's new lead
    EXPECT_EQ(state.m_playerDefends, 1);
    // The player goes from one card to six. The computer goes from none to six and then leads one,
    // which leaves five.
    EXPECT_EQ(state.m_playerCount, 6);
    EXPECT_EQ(state.m_computerCount, 5);
}

TEST_F(ComputerDefenceTest, BeatingThePlayersLastCardClosesTheRound) {
    Arrange({.computer = {"9s", "Ad"}, .player = {"7s"}, .deckCount = 10});
    game.OnHandCard(0);
    EXPECT_EQ(state.m_playerDefends, 1);
    EXPECT_EQ(state.m_playerCount, 6);
    // Entry 5 follows the card and hand updates of both sides; in a round that stays open, OK is
    // switched on at this point.
    EXPECT_EQ(view.Log()[5], logged::EnableButton(kOkButton, false));
}

TEST_F(ComputerDefenceTest, BeatingWithItsLastCardOnAnEmptyDeckWinsTheGame) {
    Arrange({.computer = {"9s"}, .player = {"7s", "Kd"}, .deckCount = 0});

    game.OnHandCard(0);

    ASSERT_EQ(view.Messages().size(), 1u);
    EXPECT_EQ(view.Messages()[0].text, "Computer has won");
    // The message carries the winner, while m_result has moved on to ResultAnnounced by the time
    // the click returns.
    EXPECT_EQ(view.Messages()[0].result, ResultComputerWon);
    EXPECT_EQ(state.m_result, ResultAnnounced);
    EXPECT_EQ(state.m_playerDefends, 0);
    EXPECT_TRUE(view.Closed());
}

}  // namespace
