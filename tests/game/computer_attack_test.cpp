// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "tests/game/table_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/state_checks.h"

namespace {

using namespace controls;
using pictures::kFelt;

// Checks what the computer does when it is its turn to attack: which card it leads on an empty
// table, which it adds once its cards are beaten, and how the attack or the game ends. Each test
// arranges hands, table and deck, triggers a single move, and then compares the recorded view
// calls or the resulting state. Cards are written as rank and suit letter, and an empty deck
// matters because it changes how trumps are treated.
struct LeadCase {
    const char* what;
    std::string remembered;  // empty: no suit remembered
    int deck;
    std::vector<std::string> hand;
    std::string lead;
};

// The parameter interface is added to the existing fixture; TestWithParam would bring in a second
// Test base class.
class LeadTest : public TableTest, public ::testing::WithParamInterface<LeadCase> {};

// Hearts are trumps.
TEST_P(LeadTest, LeadFollowsThePreferences) {
    const LeadCase& c = GetParam();
    // Nothing lies on the table, so the attack has to open with a lead.
    Arrange({.computer = c.hand, .player = {"Ad"}, .deckCount = c.deck, .playerDefends = 1});
    if (!c.remembered.empty()) {
        std::snprintf(state.m_rememberedSuit.data(), state.m_rememberedSuit.size(), "%s",
                      c.remembered.c_str());
        // The text alone is not enough: the flag says whether a suit is remembered.
        state.m_suitRemembered = 1;
    }

    game.ComputerAttack();

    // The whole log is compared, so an extra call or a changed order fails as well as a wrong
    // card.
    EXPECT_EQ(view.Log(), (std::vector<std::string>{
                              logged::EnableButton(kTakeButton, true), logged::EnableButton(kOkButton, false),
                              "ShowAttackCard(0, " + Pic(c.lead) + ")", "ShowComputerHand()",
                              "SetHint(\"Try to beat this...\")"}))
        << c.what;
    EXPECT_EQ(AttackRow(), (std::vector<std::string>{c.lead})) << c.what;
    // The memory lasts for one choice and is cleared even when it did not decide the lead.
    EXPECT_EQ(state.m_suitRemembered, 0);
    EXPECT_EQ(state.m_computerCount, c.hand.size() - 1);
    EXPECT_EQ(state.m_playerDefends, 1);
}

// The order of preference shows in the rows. With spades remembered, 7s goes before the pair of
// eights, but a queen and king of spades are passed over for 8d. Next comes the lowest pair up to
// tens, then the lowest single card. While the deck lasts trumps form no pair: 6h and 6d leave 6d
// alone, so the eights win and 8s is led. With the deck empty, 6h and 6s do pair, and 6h is led as
// the first in the hand.
INSTANTIATE_TEST_SUITE_P(
    ComputerAttack, LeadTest,
    ::testing::Values(
        LeadCase{"remembered suit before a pair", "spades", 20, {"9s", "Qs", "7s", "8d", "8c"}, "7s"},
        LeadCase{"remembered suit with only high cards", "spades", 20, {"Qs", "Ks", "8d", "8c"}, "8d"},
        LeadCase{"a pair tie goes to the lower rank", "", 20, {"Kc", "7s", "9d", "7d", "9c", "As"}, "7s"},
        LeadCase{"the lower pair, first in hand order", "", 20, {"9d", "9c", "7d", "7s"}, "7d"},
        LeadCase{"a pair of tens counts", "", 20, {"Kc", "10d", "10s"}, "10d"},
        LeadCase{"a trump is not counted", "", 20, {"8h", "8s", "10d", "Jc"}, "8s"},
        LeadCase{"trumps do not make a pair", "", 20, {"6h", "6d", "8s", "8c"}, "8s"},
        LeadCase{"a pair of jacks does not count", "", 20, {"Js", "Jd", "10c"}, "10c"},
        LeadCase{"equal lowest ranks: first in hand order", "", 20, {"Qs", "Jd", "Jc", "Ah"}, "Jd"},
        LeadCase{"trumps only", "", 20, {"Kh", "7h", "9h"}, "7h"},
        LeadCase{"deck empty: trumps count", "", 0, {"6h", "6s", "Kd"}, "6h"},
        LeadCase{"deck empty: still the lowest non-trump", "", 0, {"9h", "10s"}, "10s"}),
    NamedByWhat{});

struct AddedCase {
    const char* what;
    int deck;
    std::vector<std::string> hand;
    std::string added;  // empty: the attack ends
};

class AddedCardTest : public TableTest, public ::testing::WithParamInterface<AddedCase> {};

// The player has just beaten the nine of diamonds with the jack; hearts are trumps.
TEST_P(AddedCardTest, AddsTheLowestCardOfARankOnTheTable) {
    const AddedCase& c = GetParam();
    // The only attack card is beaten, so the computer may add a nine or a jack, the two ranks on
    // the table.
    Arrange({.computer = c.hand,
             .player = {"6s", "7s"},
             .attack = {"9d"},
             .defence = {"Jd"},
             .deckCount = c.deck,
             .playerDefends = 1});
    state.m_suitRemembered = 1;  // cleared by any choice
    // Clubs must not influence an added card: in the last row the computer holds Kc and still ends
    // the attack.
    std::snprintf(state.m_rememberedSuit.data(), state.m_rememberedSuit.size(), "clubs");

    game.ComputerAttack();

    EXPECT_EQ(state.m_suitRemembered, 0);
    if (c.added.empty()) {
        // Ending the attack clears the table, hence no attack cards remain.
        EXPECT_EQ(state.m_attackCount, 0) << c.what;
        EXPECT_EQ(view.TextIn(kHintLine), "Fine, your move now");
    } else {
        EXPECT_EQ(AttackRow(), (std::vector<std::string>{"9d", c.added})) << c.what;
    }
}

// Both sides of the table count, so a jack fits through the defence card. With the deck empty the
// trump 9h is chosen over Js because its rank is lower, while 9c beats 9h only by coming first in
// the hand.
INSTANTIATE_TEST_SUITE_P(
    ComputerAttack, AddedCardTest,
    ::testing::Values(AddedCase{"matches the defence card", 20, {"Js", "Kc"}, "Js"},
                      AddedCase{"no trump while the deck lasts", 20, {"9c", "Js", "9h"}, "9c"},
                      AddedCase{"deck empty: first of two nines", 0, {"9c", "Js", "9h"}, "9c"},
                      AddedCase{"deck empty: a trump may be added", 0, {"Js", "9h"}, "9h"},
                      AddedCase{"no rank matches", 20, {"Kc", "Qs"}, ""}),
    NamedByWhat{});

class ComputerAttackTest : public TableTest {};

TEST_F(ComputerAttackTest, NothingToAddEndsTheAttackAndTheComputerDrawsFirst) {
    // The deck is listed from the bottom up, so cards are drawn from its end. The computer needs
    // four and takes Qc to As, then the player takes 8c to Jc; 6h and 7c stay.
    Arrange({.computer = {"Kc", "Qs"},
             .player = {"6s", "7s"},
             .attack = {"9d"},
             .defence = {"Jd"},
             .deck = {"6h", "7c", "8c", "9c", "10c", "Jc", "Qc", "Kd", "Ad", "As"},
             .playerDefends = 1});
    // Taken before the move, so that only the growth is checked: 9d and Jd make two.
    const int trash = state.m_trashCount;

    game.ComputerAttack();

    // Take is switched on at the start of every attack and off again once there is nothing to add.
    EXPECT_EQ(view.Log(), (std::vector<std::string>{
                              logged::EnableButton(kTakeButton, true), logged::EnableButton(kOkButton, false),
                              logged::EnableButton(kTakeButton, false), "ClearTableImages()",
                              logged::EnableButton(kScrollButton, false), "ShowComputerHand()",
                              "ShowPlayerHand()", "SetHint(\"Fine, your move now\")"}));
    EXPECT_EQ(state.m_trashCount, trash + 2);
    EXPECT_EQ(ComputerHand(), (std::vector<std::string>{"Kc", "Qs", "Qc", "Kd", "Ad", "As"}));
    EXPECT_EQ(PlayerHand(), (std::vector<std::string>{"6s", "7s", "8c", "9c", "10c", "Jc"}));
    EXPECT_EQ(state.m_playerDefends, 0);
    EXPECT_FALSE(view.IsEnabled(kTakeButton));
    EXPECT_FALSE(view.IsEnabled(kOkButton));
    EXPECT_EQ(CheckInvariants(state), "");
}

TEST_F(ComputerAttackTest, NoSeventhCardAfterSixPairs) {
    // Both sixes match a rank on the table, and with no deck even the trump could be added, so
    // only the limit of six cards stops the computer.
    Arrange({.computer = {"6h", "6c", "Kd"},
             .player = {"Ad", "Ac"},
             .attack = {"6s", "6d", "7s", "7d", "8s", "8d"},
             .defence = {"9s", "9d", "10s", "10d", "Js", "Jd"},
             .deckCount = 0,
             .playerDefends = 1});

    game.ComputerAttack();

    EXPECT_EQ(state.m_attackCount, 0);
    EXPECT_EQ(state.m_computerCount, 3);
    EXPECT_EQ(view.TextIn(kHintLine), "Fine, your move now");
}

TEST_F(ComputerAttackTest, ThePlayersLastCardEndsTheAttackAndTheGame) {
    Arrange(
        {.computer = {"Kd", "6c"}, .player = {"10s"}, .attack = {"9s"}, .deckCount = 0, .playerDefends = 1});

    // Beating the last open card starts the computer's next attack within the same call, so the
    // whole ending lands in one log.
    game.OnHandCard(0);

    // The message and the closing come in mid-sequence: the hands and the hint are still updated
    // afterwards, yet the result is announced once.
    EXPECT_EQ(view.Log(),
              (std::vector<std::string>{
                  "ShowDefenceCard(0, " + Pic("10s") + ")", "ShowPlayerHand()",
                  logged::EnableButton(kTakeButton, true), logged::EnableButton(kOkButton, false),
                  logged::EnableButton(kTakeButton, false), "ClearTableImages()",
                  logged::ShowDeckPicture(kFelt), logged::ShowTrumpPicture(kFelt),
                  "ShowMessage(\"You have won\")", "CloseTable()", logged::ShowDeckPicture(kFelt),
                  logged::ShowTrumpPicture(kFelt), logged::EnableButton(kScrollButton, false),
                  "ShowComputerHand()", "ShowPlayerHand()", "SetHint(\"No more cards on hands\")"}));
    EXPECT_EQ(view.Messages().size(), 1u);
    EXPECT_EQ(state.m_result, ResultAnnounced);
}

TEST_F(ComputerAttackTest, ItsOwnLastCardBeatenEndsTheAttackAndTheGame) {
    Arrange({.player = {"10s", "Kd"}, .attack = {"9s"}, .deckCount = 0, .playerDefends = 1});

    game.OnHandCard(0);

    ASSERT_EQ(view.Messages().size(), 1u);
    EXPECT_EQ(view.Messages()[0].text, "Computer has won");
    EXPECT_EQ(view.TextIn(kHintLine), "No more cards on hands");
    // The player keeps Kd, so the other 35 of the 36 cards are in the trash, the 9s and 10s just
    // played among them.
    EXPECT_EQ(state.m_trashCount, 35);
}

TEST_F(ComputerAttackTest, AnEmptyHandOnAnEmptyTableStopsAtOnce) {
    Arrange({.computer = {"Kd"}, .deckCount = 0, .playerDefends = 1});
    // The hint is set first and the log cleared after it, so the log holds only the calls of the
    // attack and the last check can tell that the hint was left alone.
    view.SetHint("earlier hint");
    view.ClearLog();

    game.ComputerAttack();

    EXPECT_EQ(view.Log(), (std::vector<std::string>{logged::EnableButton(kTakeButton, true),
                                                    logged::EnableButton(kOkButton, false),
                                                    logged::EnableButton(kTakeButton, false)}));
    // Even this early stop hands the lead to the player.
    EXPECT_EQ(state.m_playerDefends, 0);
    EXPECT_EQ(view.TextIn(kHintLine), "earlier hint");
}

}  // namespace
