// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "tests/game/table_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/state_checks.h"

namespace {

using controls::kDeckCounter;
using controls::kOkButton;
using controls::kScrollButton;
using controls::kTakeButton;
using namespace pictures;

// Notes what the counters read when UpdateCounters first runs.
class FirstCountersView : public RecordingView {
public:
    using RecordingView::RecordingView;
    // The base class runs first, so that TextIn reads the counters already updated. Later calls
    // leave first alone, and a test re-arms the capture by clearing it.
    void UpdateCounters() override {
        RecordingView::UpdateCounters();
        if (first.empty()) {
            first = {TextIn(controls::kDeckCounter), TextIn(controls::kPlayerCounter),
                     TextIn(controls::kComputerCounter), TextIn(controls::kTrashCounter)};
        }
    }
    std::vector<std::string> first;
};

// CountingRandom leaves the deck in build order, so the place of a card is known: the trump at
// m_deck[0] and the cards for the deal at m_deck[24..35]. The test checks the order of the view
// calls first and then the state they leave.
TEST(StartNewGame, RunsItsFourteenStepsInOrder) {
    GameState state{};
    FirstCountersView view(state);
    CountingRandom random;
    Game game(state, view, &random);
    // A game under way first, so that the reset has something to reset.
    game.StartNewGame();
    // These values differ from a fresh game's, so the zero checks below prove that StartNewGame
    // writes them.
    state.m_trashCount = 10;
    state.m_playerDefends = 1;
    state.m_result = ResultAnnounced;
    state.m_suitRemembered = 1;
    view.OpenTable();
    // The first game has already filled this, and only an empty vector is written again.
    view.first.clear();

    game.StartNewGame();

    std::vector<std::string> expected = {"UpdateCounters()"};
    for (int i = 0; i < 36; ++i) {
        // Card i has rank i % 9 and suit i / 9, so i = 24 gives rank 6 and suit 2, the queen of
        // clubs.
        expected.push_back("LoadPicture(" +
                           std::to_string(CardPictureNumber(kRankTexts[i % 9], kSuitTexts[i / 9])) + ")");
    }
    // The pictures of the back and the felt are loaded before the deck picture is shown, and the
    // hands are drawn only after the table is cleared and Scroll is set.
    expected.insert(expected.end(), {logged::ShowTrumpPicture(kCardPictures[kHearts][kSix]),
                                     logged::LoadPicture(kMarbledBack), logged::LoadPicture(kFelt),
                                     logged::ShowDeckPicture(kMarbledBack), "ClearTableImages()",
                                     logged::EnableButton(kScrollButton, false), "ShowComputerHand()",
                                     "ShowPlayerHand()", "UpdateCounters()", "SetHint(\"Your move...\")"});
    EXPECT_EQ(view.Log(), expected);
    // A full deck with empty hands shows that the first counter update falls after the reset and
    // before the deal.
    EXPECT_EQ(view.first, (std::vector<std::string>{"36", "0", "0", "0"}));

    EXPECT_EQ(state.m_deckCount, 24);
    EXPECT_EQ(state.m_computerCount, 6);
    EXPECT_EQ(state.m_playerCount, 6);
    EXPECT_EQ(state.m_trashCount, 0);
    EXPECT_EQ(state.m_playerDefends, 0);
    EXPECT_EQ(state.m_result, ResultNone);
    EXPECT_EQ(state.m_suitRemembered, 0);
    for (int j = 0; j < 6; ++j) {
        // The computer is given the top six in deck order. Dealing lowers m_deckCount but leaves
        // the cards in m_deck, which is why they can still be compared here.
        EXPECT_EQ(NameOf(state.m_computerHand[j]), NameOf(state.m_deck[30 + j]));
    }
    // m_deck[24..29] is Qc Kc Ac 6s 7s 8s, and the redraw sorts it.
    EXPECT_EQ(NamesOf(state.m_playerHand.data(), 6),
              (std::vector<std::string>{"6s", "7s", "8s", "Qc", "Kc", "Ac"}));
    EXPECT_EQ(NameOf(state.m_trump), "6h");
    EXPECT_EQ(view.PictureIn(controls::kTrumpPlace), state.m_deck[0].picture);
    EXPECT_EQ(view.PictureIn(controls::kDeckPlace), state.m_backPicture);
    EXPECT_EQ(view.TextIn(controls::kHintLine), "Your move...");
    GameChecker checker;
    EXPECT_EQ(checker.Check(state), "");
    EXPECT_EQ(ViewShowsState(view, state), "");
}

class DealTest : public TableTest {};

// The counts are arranged away from their starting values, and the test also holds ResetCounters
// to what it must not touch: the cards in the hands, the trump and the text of the remembered
// suit.
TEST_F(DealTest, ResetCountersSetsTheStartingCountsOnly) {
    Arrange({.computer = {"7s"},
             .player = {"8s"},
             .attack = {"9s"},
             .defence = {"10s"},
             .deckCount = 3,
             .playerDefends = 1});
    state.m_handPage = 2;
    state.m_result = ResultAnnounced;
    state.m_suitRemembered = 1;
    std::snprintf(state.m_rememberedSuit.data(), state.m_rememberedSuit.size(), "clubs");
    const Card trump = state.m_trump;

    ResetCounters(state);

    EXPECT_EQ(state.m_computerCount, 0);
    EXPECT_EQ(state.m_playerCount, 0);
    EXPECT_EQ(state.m_deckCount, 36);
    EXPECT_EQ(state.m_handPage, 0);
    EXPECT_EQ(state.m_trashCount, 0);
    EXPECT_EQ(state.m_attackCount, 0);
    EXPECT_EQ(state.m_defenceCount, 0);
    EXPECT_EQ(state.m_playerDefends, 0);
    EXPECT_EQ(state.m_result, ResultNone);
    EXPECT_EQ(state.m_suitRemembered, 0);
    // Only the flag m_suitRemembered is cleared; the text stays in its buffer. In the same way the
    // old card still lies in slot 0 of the computer's hand although the count is zero.
    EXPECT_STREQ(state.m_rememberedSuit.data(), "clubs");
    EXPECT_EQ(state.m_trump.picture, trump.picture);
    EXPECT_EQ(NameOf(state.m_computerHand[0]), "7s");
}

TEST_F(DealTest, NewGameInTheMiddleOfARoundDropsTheTable) {
    Arrange({.computer = {"7s", "Kd"},
             .player = {"8s", "Ac", "6d", "7d", "8d", "9d", "10d"},
             .attack = {"9s", "Qh"},
             .defence = {"10s"},
             .deckCount = 5,
             .playerDefends = 1});
    // Take and Scroll start switched on, as they can be in this position, with seven cards in hand
    // and the queen of hearts unbeaten.
    view.EnableButton(controls::kTakeButton, true);
    view.EnableButton(controls::kScrollButton, true);
    view.ClearLog();

    game.OnNewGame();

    const std::vector<std::string>& log = view.Log();
    // With fewer than three entries, log.end() - 3 would point before the start of the log.
    ASSERT_GE(log.size(), 3u);
    // Only the last three calls are compared, since the calls that set up the new game come before
    // them.
    EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
              (std::vector<std::string>{logged::EnableButton(kOkButton, false),
                                        logged::EnableButton(kTakeButton, false),
                                        logged::EnableButton(kScrollButton, false)}));
    EXPECT_EQ(state.m_attackCount, 0);
    EXPECT_EQ(state.m_defenceCount, 0);
    EXPECT_EQ(state.m_computerCount, 6);
    EXPECT_EQ(state.m_playerCount, 6);
    EXPECT_EQ(state.m_playerDefends, 0);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(view.PictureIn(controls::kAttackPlaces[k]), state.m_emptyPicture);
        EXPECT_EQ(view.PictureIn(controls::kDefencePlaces[k]), state.m_emptyPicture);
    }
    EXPECT_EQ(ViewShowsState(view, state), "");
}

// One deal: n cards are asked for, which may be more than deck holds, and handAfter is in slot
// order. log is the full list of view calls.
struct DealCase {
    const char* what;
    bool toPlayer;
    std::vector<std::string> deck;  // bottom first
    std::vector<std::string> hand;
    int n;
    std::vector<std::string> handAfter;
    int deckAfter;
    std::vector<std::string> log;
};

class DealCaseTest : public TableTest, public ::testing::WithParamInterface<DealCase> {};

TEST_P(DealCaseTest, DealsTheTopCardsAndShowsTheDeckRunningOut) {
    const DealCase& c = GetParam();
    // The bottom card of the listed deck is the trump. An empty deck has no such card, so 6h names
    // the trump suit instead.
    Layout layout{.trump = c.deck.empty() ? "6h" : c.deck[0], .deck = c.deck, .deckCount = 0};
    // The other hand holds a card, so that no deal here ends the game.
    layout.player = c.toPlayer ? c.hand : std::vector<std::string>{"As"};
    layout.computer = c.toPlayer ? std::vector<std::string>{"As"} : c.hand;
    Arrange(layout);
    // A stale picture above the hand, which the deal must mark empty again.
    auto& hand = c.toPlayer ? state.m_playerHand : state.m_computerHand;
    // Slot 20 is above the largest hand in the cases, which has six cards. hand refers to the
    // array inside state, so the write lands in the game's own data.
    hand[20].picture = Named("Ks").picture;

    c.toPlayer ? game.DealToPlayer(c.n) : game.DealToComputer(c.n);

    EXPECT_EQ(c.toPlayer ? PlayerHand() : ComputerHand(), c.handAfter);
    EXPECT_EQ(state.m_deckCount, c.deckAfter);
    EXPECT_EQ(view.Log(), c.log);
    EXPECT_TRUE(view.Messages().empty());
    const int count = c.toPlayer ? state.m_playerCount : state.m_computerCount;
    for (int i = count; i < kHandSlots; ++i)
        EXPECT_EQ(hand[i].picture, state.m_emptyPicture) << i;
    EXPECT_EQ(CheckInvariants(state), "");
}

// Cards leave the top of the deck but keep their deck order in the hand: six of eight cards add 8h
// up to Kh. The deck picture turns to felt once one card or none is left, and the trump picture
// once none is. The order of these two calls is checked too: when the deck starts with a single
// card the trump changes first, in the other cases that empty it the deck does. Deals to the
// player end with the Scroll call, and deals to the computer have none.
INSTANTIATE_TEST_SUITE_P(
    Deal, DealCaseTest,
    ::testing::Values(DealCase{"six from a full deck",
                               true,
                               {"6h", "7h", "8h", "9h", "10h", "Jh", "Qh", "Kh"},
                               {},
                               6,
                               {"8h", "9h", "10h", "Jh", "Qh", "Kh"},
                               2,
                               {logged::EnableButton(kScrollButton, false)}},
                      DealCase{"two of three leave the trump alone",
                               true,
                               {"6h", "7c", "8c"},
                               {"9s"},
                               2,
                               {"9s", "7c", "8c"},
                               1,
                               {logged::ShowDeckPicture(kFelt), logged::EnableButton(kScrollButton, false)}},
                      DealCase{"five wanted from two",
                               false,
                               {"6h", "7c"},
                               {"9s"},
                               5,
                               {"9s", "6h", "7c"},
                               0,
                               {logged::ShowDeckPicture(kFelt), logged::ShowTrumpPicture(kFelt)}},
                      DealCase{"the last card is the trump",
                               false,
                               {"6h"},
                               {"9s"},
                               1,
                               {"9s", "6h"},
                               0,
                               {logged::ShowTrumpPicture(kFelt), logged::ShowDeckPicture(kFelt)}},
                      DealCase{"an empty deck moves nothing",
                               false,
                               {},
                               {"9s", "10s", "Js"},
                               3,
                               {"9s", "10s", "Js"},
                               0,
                               {logged::ShowDeckPicture(kFelt), logged::ShowTrumpPicture(kFelt)}},
                      DealCase{"an empty deck still runs the Scroll rule",
                               true,
                               {},
                               {"9s"},
                               5,
                               {"9s"},
                               0,
                               {logged::ShowDeckPicture(kFelt), logged::ShowTrumpPicture(kFelt),
                                logged::EnableButton(kScrollButton, false)}}),
    NamedByWhat{});

// otherHand belongs to the side that is not dealt to; the side that is dealt to holds nothing.
// resultWhileOpen is the result carried by the message, whereas m_result ends as ResultAnnounced.
struct EndCase {
    const char* what;
    bool toPlayer;
    std::vector<std::string> otherHand;
    std::uint8_t resultBefore;
    std::vector<std::string> log;
    std::uint8_t resultWhileOpen;
};

class GameEndTest : public TableTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(GameEndTest, AnnouncesTheResultOnceAndClosesTheTable) {
    const EndCase& c = GetParam();
    // With an empty deck and an empty hand, the deal of six moves no card and ends the game.
    Layout layout{.deckCount = 0};
    (c.toPlayer ? layout.computer : layout.player) = c.otherHand;
    Arrange(layout);
    state.m_result = c.resultBefore;

    c.toPlayer ? game.DealToPlayer(6) : game.DealToComputer(6);

    EXPECT_EQ(view.Log(), c.log) << c.what;
    // A result announced earlier must not be announced again, but the table is still closed.
    ASSERT_EQ(view.Messages().size(), c.resultBefore == ResultAnnounced ? 0u : 1u);
    if (!view.Messages().empty()) {
        EXPECT_EQ(view.Messages()[0].result, c.resultWhileOpen);
    }
    EXPECT_EQ(state.m_result, ResultAnnounced);
    EXPECT_TRUE(view.Closed());
}

// The side being dealt to wins when the other still holds cards; if both are empty there is no
// winner. The message comes before the closing call, and both come before the pictures change. The
// last case sends no message, so its resultWhileOpen is never compared.
INSTANTIATE_TEST_SUITE_P(
    Deal, GameEndTest,
    ::testing::Values(
        EndCase{"computer out of cards",
                false,
                {"7s", "8s"},
                ResultNone,
                {"ShowMessage(\"Computer has won\")", "CloseTable()", logged::ShowDeckPicture(kFelt),
                 logged::ShowTrumpPicture(kFelt)},
                ResultComputerWon},
        EndCase{"both out of cards, computer dealt",
                false,
                {},
                ResultNone,
                {"ShowMessage(\"No winner this time\")", "CloseTable()", logged::ShowDeckPicture(kFelt),
                 logged::ShowTrumpPicture(kFelt)},
                ResultNoWinner},
        EndCase{"player out of cards",
                true,
                {"7s"},
                ResultNone,
                {"ShowMessage(\"You have won\")", "CloseTable()", logged::ShowDeckPicture(kFelt),
                 logged::ShowTrumpPicture(kFelt), logged::EnableButton(kScrollButton, false)},
                ResultPlayerWon},
        EndCase{"both out of cards, player dealt",
                true,
                {},
                ResultNone,
                {"ShowMessage(\"No winner this time\")", "CloseTable()", logged::ShowDeckPicture(kFelt),
                 logged::ShowTrumpPicture(kFelt), logged::EnableButton(kScrollButton, false)},
                ResultNoWinner},
        EndCase{"already announced",
                false,
                {"7s"},
                ResultAnnounced,
                {"CloseTable()", logged::ShowDeckPicture(kFelt), logged::ShowTrumpPicture(kFelt)},
                ResultNone}),
    NamedByWhat{});

TEST_F(DealTest, BothHandsEmptyAtARoundEndGiveExactlyOneMessage) {
    // The player lays his last card and the computer beats it with its last.
    Arrange({.computer = {"9s"}, .player = {"7s"}, .deckCount = 0});

    game.OnHandCard(0);

    // The player is dealt to first, finds both hands empty and announces that nobody won. The deal
    // to the computer then sees ResultAnnounced, so it repeats the closing and the pictures but
    // not the message. Scroll follows the first of the two deals only, because it belongs to deals
    // to the player. Take is still switched on afterwards, and the last two calls switch OK and
    // Take off.
    EXPECT_EQ(view.Log(), (std::vector<std::string>{"ShowAttackCard(0, " + Pic("7s") + ")",
                                                    logged::EnableButton(kScrollButton, false),
                                                    "ShowPlayerHand()",
                                                    "ShowDefenceCard(0, " + Pic("9s") + ")",
                                                    "ShowComputerHand()",
                                                    logged::EnableButton(kOkButton, false),
                                                    "ClearTableImages()",
                                                    "ShowMessage(\"No winner this time\")",
                                                    "CloseTable()",
                                                    logged::ShowDeckPicture(kFelt),
                                                    logged::ShowTrumpPicture(kFelt),
                                                    logged::EnableButton(kScrollButton, false),
                                                    "CloseTable()",
                                                    logged::ShowDeckPicture(kFelt),
                                                    logged::ShowTrumpPicture(kFelt),
                                                    "ShowComputerHand()",
                                                    "ShowPlayerHand()",
                                                    logged::EnableButton(kTakeButton, true),
                                                    logged::EnableButton(kOkButton, false),
                                                    logged::EnableButton(kTakeButton, false)}));
    ASSERT_EQ(view.Messages().size(), 1u);
    EXPECT_EQ(view.Messages()[0].result, ResultNoWinner);
    EXPECT_EQ(state.m_result, ResultAnnounced);
    // No card is left in the deck or in a hand, so the trash holds all 36, the last pair included.
    EXPECT_EQ(state.m_trashCount, 36);
    EXPECT_EQ(state.m_playerDefends, 0);
}

// held and deck are the counts before the deal and n the number asked for; scrollOn is the state
// wanted afterwards.
struct ScrollCase {
    const char* what;
    int held;
    int deck;
    int n;
    bool scrollOn;
};

class ScrollRuleTest : public TableTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollRuleTest, EveryDealToPlayerSetsScrollByTheCount) {
    const ScrollCase& c = GetParam();
    Layout layout{.computer = {"As"}, .deckCount = c.deck};
    const char* cards[] = {"7s", "8s", "9s", "10s", "Js", "Qs", "Ks", "7d", "8d", "9d"};
    for (int i = 0; i < c.held; ++i)
        layout.player.push_back(cards[i]);
    Arrange(layout);
    // Scroll starts in the opposite state, so a deal that leaves the button alone fails both
    // checks below.
    view.EnableButton(kScrollButton, !c.scrollOn);

    game.DealToPlayer(c.n);

    EXPECT_EQ(view.IsEnabled(kScrollButton), c.scrollOn);
    EXPECT_EQ(view.Log().back(), logged::EnableButton(kScrollButton, c.scrollOn));
}

// Scroll is on only above six cards: 4 held and 1 left in the deck make five, which is off
// although two were asked for, while 6 + 1 makes seven, which is on. A deal that moves nothing
// still sets the button, as with eight held.
INSTANTIATE_TEST_SUITE_P(Deal, ScrollRuleTest,
                         ::testing::Values(ScrollCase{"six dealt", 0, 10, 6, false},
                                           ScrollCase{"short deck", 4, 1, 2, false},
                                           ScrollCase{"nothing dealt", 3, 0, 3, false},
                                           ScrollCase{"the deal that ends the game", 0, 0, 6, false},
                                           ScrollCase{"a seventh card, which no caller deals", 6, 5, 1, true},
                                           ScrollCase{"more than six held, nothing dealt", 8, 0, 1, true}),
                         NamedByWhat{});

}  // namespace
