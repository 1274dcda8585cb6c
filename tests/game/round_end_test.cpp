// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "tests/game/table_fixture.h"
#include "tests/support/state_checks.h"

namespace {

using namespace controls;
using pictures::kFelt;

// Plays the two ways a round ends, OK after the player's attack and Take when the player gives up
// beating, and checks the hands, the counts and the calls made to the view. Each test lays out a
// table with Arrange, makes one call on game, then reads state, the log or both. Unless it is
// ignored or the game ends, the call runs on to the computer's next lead, so the computer's
// expected hand is one card short of its refill. OK sends the pairs to the trash and refills both
// hands; Take moves the table into the player's hand and refills only the computer's.
class RoundEndTest : public TableTest {};

TEST_F(RoundEndTest, OkSendsThePairsToTheTrashRefillsAndTheComputerLeads) {
    // The deck is listed from the bottom: 10d is dealt first and 6h last. Both hands hold three
    // cards, so each side draws three of the twelve.
    Arrange({.computer = {"Ad", "Ac", "As"},
             .player = {"Ks", "Qs", "Js"},
             .attack = {"6c", "6d", "9s"},
             .defence = {"9c", "9d", "10s"},
             .deck = {"6h", "7h", "8h", "9h", "10h", "Jh", "Qh", "Kh", "Ah", "7d", "8d", "10d"}});
    const int trash = state.m_trashCount;

    game.OnOkButton();

    EXPECT_EQ(view.Log(), (std::vector<std::string>{
                              logged::EnableButton(kOkButton, false), "ClearTableImages()",
                              logged::EnableButton(kScrollButton, false), "ShowComputerHand()",
                              "ShowPlayerHand()", logged::EnableButton(kTakeButton, true),
                              logged::EnableButton(kOkButton, false), "ShowAttackCard(0, " + Pic("Ad") + ")",
                              "ShowComputerHand()", "SetHint(\"Try to beat this...\")"}));
    EXPECT_EQ(state.m_trashCount, trash + 6);
    // The player draws the top three, the computer the three below.
    EXPECT_EQ(PlayerHand(), (std::vector<std::string>{"7d", "8d", "10d", "Js", "Qs", "Ks"}));
    // The computer's hand is not sorted. Its three new cards join as a block in deck order, Qh Kh
    // Ah, behind the cards it kept.
    EXPECT_EQ(ComputerHand(), (std::vector<std::string>{"Ac", "As", "Qh", "Kh", "Ah"}));
    EXPECT_EQ(AttackRow(), (std::vector<std::string>{"Ad"}));
    EXPECT_EQ(state.m_deckCount, 6);
    EXPECT_EQ(state.m_playerDefends, 1);
    EXPECT_TRUE(view.IsEnabled(kTakeButton));
    EXPECT_EQ(CheckInvariants(state), "");
}

TEST_F(RoundEndTest, OkWithAShortDeckServesThePlayerFirst) {
    // The player lacks two cards and takes 8d and 7d. The computer lacks three but finds only 6h,
    // so it stays below six.
    Arrange({.computer = {"Ad", "Ac", "As"},
             .player = {"Ks", "Qs", "Js", "10s"},
             .attack = {"6c"},
             .defence = {"9c"},
             .deck = {"6h", "7d", "8d"}});

    game.OnOkButton();

    EXPECT_EQ(PlayerHand(), (std::vector<std::string>{"7d", "8d", "10s", "Js", "Qs", "Ks"}));
    EXPECT_EQ(state.m_computerCount, 3);  // four, less the lead
    EXPECT_EQ(NameOf(state.m_attack[0]), "Ad");
    EXPECT_EQ(state.m_computerHand[2].suit, state.m_trump.suit);  // the trump card, dealt last
    // The first two entries, OK disabled and the table cleared, are skipped. The deck picture
    // turns to felt once only the trump card is left, after the player's draw; the computer's draw
    // then takes that card, and the trump picture turns to felt as well.
    const std::vector<std::string>& log = view.Log();
    EXPECT_EQ(
        std::vector<std::string>(log.begin() + 2, log.begin() + 6),
        (std::vector<std::string>{logged::ShowDeckPicture(kFelt), logged::EnableButton(kScrollButton, false),
                                  logged::ShowDeckPicture(kFelt), logged::ShowTrumpPicture(kFelt)}));
}

TEST_F(RoundEndTest, OkWithAnEmptyTableDoesNothing) {
    Arrange({.computer = {"Ad"}, .player = {"Ks"}});
    // The copy is taken after Arrange, so any field OnOkButton touches shows up as a difference.
    // The empty log also rules out a redraw that changes nothing.
    const GameState before = state;
    game.OnOkButton();
    EXPECT_TRUE(view.Log().empty());
    EXPECT_TRUE(SameState(state, before));
}

TEST_F(RoundEndTest, TakePicksUpTheTableInPairOrderBehindTheHand) {
    // The pickup order is 6c 6d 7c 7s 8d 9d 9s 8c Jd 7d 10c. The sort by rank must be stable: 7h
    // was held first, so it stays ahead of 7c 7s 7d, and 8d stays ahead of 8c.
    Arrange({.computer = {"Ks", "Kc", "Qd", "Qs", "As", "Ac"},
             .player = {"7h"},
             .attack = {"6c", "6d", "7s", "9d", "8c", "7d"},
             .defence = {"7c", "8d", "9s", "Jd", "10c"},
             .playerDefends = 1});
    const int trash = state.m_trashCount;

    game.OnTake();

    // Picked up a0 a1 d0 a2 d1 ... a5 d4; equal ranks keep that order, after the 7 held.
    EXPECT_EQ(PlayerHand(), (std::vector<std::string>{"6c", "6d", "7h", "7c", "7s", "7d", "8d", "8c", "9d",
                                                      "9s", "10c", "Jd"}));
    // Five of the six attack cards were beaten, yet those pairs go to the player too and add
    // nothing to the trash.
    EXPECT_EQ(state.m_trashCount, trash);
    EXPECT_EQ(view.Log(),
              (std::vector<std::string>{
                  "ClearTableImages()", "ShowComputerHand()", "ShowPlayerHand()",
                  logged::EnableButton(kScrollButton, true), logged::EnableButton(kTakeButton, true),
                  logged::EnableButton(kOkButton, false), "ShowAttackCard(0, " + Pic("Qd") + ")",
                  "ShowComputerHand()", "SetHint(\"Try to beat this...\")"}));
    EXPECT_EQ(state.m_suitRemembered, 0);  // diamonds, but no diamond below the queen
    EXPECT_EQ(state.m_playerDefends, 1);
    EXPECT_EQ(CheckInvariants(state), "");
}

// One card left unbeaten for the player to take, and the card the computer must lead next because
// of it.
struct SuitMemoryCase {
    std::string unbeaten;
    std::string lead;
};

class SuitMemoryTest : public TableTest, public ::testing::WithParamInterface<SuitMemoryCase> {};

// Hearts are trumps. Without a remembered suit the pair of sixes leads.
TEST_P(SuitMemoryTest, TakeRemembersALowNonTrumpSuitForTheNextLead) {
    const SuitMemoryCase& c = GetParam();
    // The computer already holds six cards, so no draw disturbs its choice. After 9c it remembers
    // clubs and leads 8c; after Jc it remembers nothing, and 6d, the first of the two sixes,
    // leads.
    Arrange({.computer = {"6d", "6s", "8c", "Kd", "Ks", "Ah"},
             .player = {"7d"},
             .attack = {c.unbeaten},
             .playerDefends = 1});

    game.OnTake();

    EXPECT_EQ(AttackRow(), (std::vector<std::string>{c.lead}));
    // Setting the memory and using it both happen inside OnTake, so the flag is down again here
    // even in the cases where a suit was remembered.
    EXPECT_EQ(state.m_suitRemembered, 0);
}

// The cases sit on both sides of the limit: a ten is still low enough to be remembered, a jack is
// not. 9h is low but a trump, so it does not count either. The card becomes part of the test's
// name, which must stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(RoundEnd, SuitMemoryTest,
                         ::testing::Values(SuitMemoryCase{"9c", "8c"}, SuitMemoryCase{"10c", "8c"},
                                           SuitMemoryCase{"Jc", "6d"}, SuitMemoryCase{"Ac", "6d"},
                                           SuitMemoryCase{"9h", "6d"}),
                         [](const auto& info) { return "Unbeaten" + info.param.unbeaten; });

TEST_F(RoundEndTest, TakeWritesTheSuitText) {
    Arrange({.computer = {"6d", "6s", "8c", "Kd", "Ks", "Ah"},
             .player = {"7d"},
             .attack = {"9c"},
             .playerDefends = 1});
    game.OnTake();
    // This is the same table as the 9c case above, where the flag ends at 0. The text outlives the
    // flag, so it must not be read as a sign that a suit is still remembered.
    EXPECT_STREQ(state.m_rememberedSuit.data(), "clubs");
}

TEST_F(RoundEndTest, TakeRefillsOnlyTheComputerAndKeepsThePage) {
    // The player's 8 cards and the 3 on the table make 11. The computer lacks 4 cards, which takes
    // the deck from 10 to 6.
    Arrange({.computer = {"Kd", "6c"},
             .player = {"6s", "7s", "8s", "9s", "10s", "Js", "Qs", "Ks"},
             .attack = {"Ad", "Ac"},
             .defence = {"6h"},
             .deckCount = 10,
             .playerDefends = 1});
    // Page 1 shows the hand from the seventh card on. With 11 cards it still has five to show, so
    // Take has no reason to turn back.
    state.m_handPage = 1;
    const int trash = state.m_trashCount;

    game.OnTake();

    EXPECT_EQ(state.m_playerCount, 11);
    EXPECT_EQ(state.m_handPage, 1);
    EXPECT_EQ(state.m_deckCount, 6);
    EXPECT_EQ(state.m_computerCount, 5);  // six, less the new lead
    EXPECT_EQ(state.m_trashCount, trash);
    EXPECT_TRUE(view.IsEnabled(kScrollButton));
    EXPECT_TRUE(view.IsEnabled(kTakeButton));
    EXPECT_EQ(state.m_attackCount, 1);
}

TEST_F(RoundEndTest, TakeLeavesAShortHandShort) {
    // The player ends with two cards and draws none: after Take he is not filled up to six, as he
    // would be after OK.
    Arrange({.computer = {"Kd", "Qd", "Jd", "10d", "9d", "8d"},
             .player = {"7d"},
             .attack = {"Ac"},
             .playerDefends = 1});
    game.OnTake();
    EXPECT_EQ(PlayerHand(), (std::vector<std::string>{"7d", "Ac"}));
}

TEST_F(RoundEndTest, TakingTheComputersLastCardEndsTheGameForTheComputer) {
    // With no hand and no deck the computer is out of cards as soon as the player takes 9s. The
    // message and CloseTable come in the middle of the call; the redraws and button calls after
    // them still run, and the last one turns Take off again. No card is led and no hint is set.
    Arrange({.player = {"7d"}, .attack = {"9s"}, .deckCount = 0, .playerDefends = 1});

    game.OnTake();

    EXPECT_EQ(view.Log(),
              (std::vector<std::string>{
                  "ClearTableImages()", "ShowMessage(\"Computer has won\")", "CloseTable()",
                  logged::ShowDeckPicture(kFelt), logged::ShowTrumpPicture(kFelt), "ShowComputerHand()",
                  "ShowPlayerHand()", logged::EnableButton(kScrollButton, false),
                  logged::EnableButton(kTakeButton, true), logged::EnableButton(kOkButton, false),
                  logged::EnableButton(kTakeButton, false)}));
    EXPECT_EQ(state.m_result, ResultAnnounced);
    EXPECT_TRUE(view.Closed());
}

TEST_F(RoundEndTest, TakeWithAnEmptyTablePicksUpNothingAndTheComputerLeads) {
    // Not a state of play: Take is disabled while the player leads.
    Arrange({.computer = {"Kd", "Qd", "Jd", "10d", "9d", "8d"}, .player = {"7d", "7c"}, .attack = {}});

    game.OnTake();

    EXPECT_EQ(PlayerHand(), (std::vector<std::string>{"7d", "7c"}));
    // The computer leads 8d, its lowest card, although it stands last in the hand.
    EXPECT_EQ(view.Log(),
              (std::vector<std::string>{
                  "ClearTableImages()", "ShowComputerHand()", "ShowPlayerHand()",
                  logged::EnableButton(kScrollButton, false), logged::EnableButton(kTakeButton, true),
                  logged::EnableButton(kOkButton, false), "ShowAttackCard(0, " + Pic("8d") + ")",
                  "ShowComputerHand()", "SetHint(\"Try to beat this...\")"}));
    EXPECT_EQ(CheckInvariants(state), "");
}

TEST_F(RoundEndTest, TakeWhileEveryCardIsBeatenIsIgnored) {
    // Not a state of play; picked up as written it would leave the last beaten card behind.
    Arrange({.computer = {"Kd"}, .player = {"7d"}, .attack = {"6c", "6s"}, .defence = {"9c", "9s"}});
    // Here the attack and defence counts are equal, two and two, and Take must do nothing. They
    // are equal on the empty table above too, where Take goes on to a lead, so equal counts alone
    // cannot decide it.
    const GameState before = state;
    game.OnTake();
    EXPECT_TRUE(view.Log().empty());
    EXPECT_TRUE(SameState(state, before));
}

}  // namespace
