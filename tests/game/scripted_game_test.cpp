// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// One whole game from the deck in build order (the counting generator),
// every click given, traced by hand from the rules to its result.
#include <gtest/gtest.h>

#include <optional>

#include "tests/game/table_fixture.h"
#include "tests/support/random_player.h"
#include "tests/support/state_checks.h"

namespace {

using namespace controls;
using pictures::kFelt;

// Replays a fixed list of clicks and compares the game with positions worked out beforehand. Each
// Step holds one event and, for some, the table expected after it. The loop performs the event,
// runs the general checks of state and screen, and compares the table where one is given. Every
// step starts from the position the last one left, and hand places name positions rather than
// cards, so a change to one entry can alter what all the later ones mean. The final move's calls
// and the whole game's messages are checked at the end.
struct Step {
    PlayerEvent event;
    // What the table holds afterwards, for the steps worth a look.
    struct Table {
        std::vector<std::string> player;
        std::vector<std::string> computer;
        std::vector<std::string> attack;
        // The trump card under the deck is counted: 24 here and two hands of six make the 36 cards
        // at the start.
        int deck;
        // Pairs count only once they leave the table. After the first step 6s and the 9s that beat
        // it still lie there and the trash is 0; OK then makes it 2.
        int trash;
        // The text standing in the hint line, which may come from an earlier step. The last step
        // sets no hint, so it still expects the one left by the step before.
        const char* hint;
    };
    // An entry written as {} leaves this empty, which means that no table is compared, not that
    // the table is bare.
    std::optional<Table> after;
};

// Places count from 0 on the page in view. With seven cards held, Place(0) on the second page is
// the seventh card and Place(1) is empty.
constexpr PlayerEvent Place(int k) {
    return {Action::HandPlace, k};
}
constexpr PlayerEvent kOk{Action::Ok, 0};
constexpr PlayerEvent kTake{Action::Take, 0};
// Take keeps the page, so the script scrolls back before it goes on. Otherwise the later Place(3),
// meant for Jc, would look on the second page.
constexpr PlayerEvent kScroll{Action::Scroll, 0};

const char* const kOpen = "Press OK to end your move, or add another card";
const char* const kBeatThis = "Try to beat this...";
// This and the next text both go with an empty attack row. Here the player beat everything and the
// trash has grown; with kTaken the cards went to the computer's hand and the trash stays as it
// was.
const char* const kFine = "Fine, your move now";
const char* const kTaken = "Computer couldn't beat the cards, so it's again your move";

// Hearts are trumps. The player starts with 6s 7s 8s Qc Kc Ac, the computer
// with 9s 10s Js Qs Ks As; the deck is dealt from Jc down to 6h.
const std::vector<Step> kScript = {
    {Place(0),
     Step::Table{{"7s", "8s", "Qc", "Kc", "Ac"}, {"10s", "Js", "Qs", "Ks", "As"}, {"6s"}, 24, 0, kOpen}},
    {Place(0), {}},  // Wrong move 7 of spades
    {kOk,
     Step::Table{
         {"7s", "8s", "Jc", "Qc", "Kc", "Ac"}, {"Js", "Qs", "Ks", "As", "10c"}, {"10s"}, 22, 2, kBeatThis}},
    {Place(0), {}},  // 7s does not beat 10s
    {Place(2), {}},  // nor does Jc
    {kTake, Step::Table{{"7s", "8s", "10s", "Jc", "Qc", "Kc", "Ac"},
                        {"Qs", "Ks", "As", "10c", "9c"},
                        {"Js"},
                        21,
                        2,
                        kBeatThis}},
    {kScroll, {}},
    {Place(1), {}},  // There's no card here!
    {Place(0), {}},  // Ac does not beat Js
    {kScroll, {}},
    {kTake, Step::Table{{"7s", "8s", "10s", "Jc", "Js", "Qc", "Kc", "Ac"},
                        {"Qs", "Ks", "As", "10c", "9c"},
                        {"8c"},
                        20,
                        2,
                        kBeatThis}},
    {Place(3), Step::Table{{"7s", "8s", "10s", "Js", "Qc", "Kc", "Ac"},
                           {"Qs", "Ks", "As", "10c", "9c", "7c"},
                           {},
                           19,
                           4,
                           kFine}},
    {Place(0), {}},
    {Place(3), Step::Table{{"6c", "8s", "10s", "Js", "Kc", "Ac"},
                           {"Ks", "As", "10c", "9c", "7c", "7s", "Qc", "Qs"},
                           {},
                           18,
                           4,
                           kTaken}},
    {Place(0), {}},
    {kOk, Step::Table{{"8s", "10s", "Js", "Kc", "Ac", "Ad"},
                      {"Ks", "As", "10c", "9c", "Qc", "Qs"},
                      {"7s"},
                      17,
                      6,
                      kBeatThis}},
    {Place(0),
     Step::Table{
         {"10s", "Js", "Kc", "Kd", "Ac", "Ad"}, {"Ks", "As", "10c", "9c", "Qc", "Qs"}, {}, 16, 8, kFine}},
    {Place(0), {}},
    {kOk,
     Step::Table{
         {"Js", "Qd", "Kc", "Kd", "Ac", "Ad"}, {"Ks", "As", "10c", "Qc", "Jd"}, {"9c"}, 14, 10, kBeatThis}},
    {Place(2), {}},
    {kTake, Step::Table{{"9c", "Js", "Qd", "Kd", "Ks", "Kc", "Ac", "Ad"},
                        {"As", "Qc", "Jd", "9d", "10d"},
                        {"10c"},
                        12,
                        10,
                        kBeatThis}},
    {Place(5), {}},
    {Place(2), {}},
    {Place(4), {}},
    {kTake, Step::Table{{"9c", "10c", "10d", "Js", "Qc", "Qd", "Kd", "Ks", "Kc", "Ad", "As", "Ac"},
                        {"Jd", "9d", "Ah", "7d", "8d"},
                        {"6d"},
                        8,
                        10,
                        kBeatThis}},
    {Place(2), Step::Table{{"9c", "10c", "Js", "Qc", "Qd", "Kd", "Ks", "Kc", "Ad", "As", "Ac"},
                           {"Jd", "9d", "Ah", "7d", "8d", "Kh"},
                           {},
                           7,
                           12,
                           kFine}},
    {Place(0), {}},
    {Place(4), {}},
    {Place(4), Step::Table{{"10c", "Js", "Qc", "Qd", "Kc", "Ad", "As", "Ac"},
                           {"Jd", "9d", "7d", "8d", "9c", "Kd", "Kh", "Ks", "Ah"},
                           {},
                           7,
                           12,
                           kTaken}},
    {Place(0), {}},
    {kOk, {}},
    {Place(2), {}},
    {Place(1),
     Step::Table{
         {"Js", "Qh", "Kc", "Ad", "As", "Ac"}, {"Jd", "7d", "8d", "Kd", "Ks", "Ah"}, {}, 6, 18, kFine}},
    {Place(0), {}},
    {Place(1), {}},
    {Place(1), Step::Table{{"9h", "10h", "Jh", "Qh", "As", "Ac"},
                           {"Jd", "7d", "8d", "Kd", "Js", "Kc", "Ks", "Ad", "Ah"},
                           {},
                           3,
                           18,
                           kTaken}},
    {Place(0), {}},
    {kOk, {}},
    {Place(0), {}},
    {Place(0),
     Step::Table{
         {"6h", "7h", "Jh", "Qh", "As", "Ac"}, {"Jd", "Kd", "Js", "Kc", "Ks", "Ad"}, {}, 0, 24, kFine}},
    {Place(0), {}},
    {Place(0), {}},
    {Place(0), {}},
    {Place(0),
     Step::Table{
         {"As", "Ac"}, {"Jd", "Kd", "Js", "Kc", "Ks", "Ad", "6h", "7h", "Jh", "Qh"}, {}, 0, 24, kTaken}},
    {Place(0), {}},
    {Place(0), Step::Table{{}, {"Jd", "Kd", "Js", "Kc", "Ks", "Ad", "Jh", "Qh"}, {}, 0, 28, kOpen}},
};

class ScriptedGame : public TableTest {};

TEST_F(ScriptedGame, BuildOrderDeckEndsWithThePlayersWin) {
    // One checker sees the deal and then the state after each step, in order.
    GameChecker checker;
    game.StartNewGame();
    ASSERT_EQ(checker.Check(state), "");

    for (std::size_t i = 0; i < kScript.size(); ++i) {
        const Step& step = kScript[i];
        // The table may close only on the last step. An earlier end stops the test here, since the
        // clicks that follow would make no sense.
        ASSERT_FALSE(view.Closed()) << "closed before step " << i + 1;
        // Cleared before each click, so the log read after the loop holds the last step's calls
        // alone. The messages are kept apart and survive this.
        view.ClearLog();
        // True means that the click could be given, not that the move was allowed: step 2 must
        // pass here although it brings up the wrong move message.
        ASSERT_TRUE(Perform(game, view, step.event)) << "a disabled button at step " << i + 1;
        ASSERT_EQ(checker.Check(state), "") << "step " << i + 1;
        ASSERT_EQ(ViewShowsState(view, state), "") << "step " << i + 1;
        // Steps without a table have still passed both general checks above.
        if (!step.after) continue;
        const Step::Table& t = *step.after;
        // These are EXPECT, not ASSERT, so one wrong step reports every value that differs.
        EXPECT_EQ(PlayerHand(), t.player) << "step " << i + 1;
        // The order counts. The computer's hand is not kept by rank: cards drawn or taken go
        // behind those it holds, and that order can decide which of two equal cards it plays.
        EXPECT_EQ(ComputerHand(), t.computer) << "step " << i + 1;
        EXPECT_EQ(AttackRow(), t.attack) << "step " << i + 1;
        EXPECT_EQ(state.m_deckCount, t.deck) << "step " << i + 1;
        EXPECT_EQ(state.m_trashCount, t.trash) << "step " << i + 1;
        EXPECT_EQ(view.TextIn(kHintLine), t.hint) << "step " << i + 1;
    }

    // The last card: the computer beats it, the player's refill finds the
    // deck and his hand empty, and the computer's lead finds no cards.
    EXPECT_EQ(view.Log(),
              (std::vector<std::string>{
                  "ShowAttackCard(1, " + Pic("Ac") + ")", logged::EnableButton(kScrollButton, false),
                  "ShowPlayerHand()", "ShowDefenceCard(1, " + Pic("7h") + ")", "ShowComputerHand()",
                  logged::EnableButton(kOkButton, false), "ClearTableImages()",
                  "ShowMessage(\"You have won\")", "CloseTable()", logged::ShowDeckPicture(kFelt),
                  logged::ShowTrumpPicture(kFelt), logged::EnableButton(kScrollButton, false),
                  "ShowComputerHand()", "ShowPlayerHand()", logged::EnableButton(kTakeButton, true),
                  logged::EnableButton(kOkButton, false), logged::EnableButton(kTakeButton, false)}));
    // These come from the whole game, so the list also shows that a card too low to beat, as in
    // steps 4, 5 and 9, is refused without a message.
    std::vector<std::string> messages;
    for (const RecordingView::Message& m : view.Messages())
        messages.push_back(m.text);
    EXPECT_EQ(messages,
              (std::vector<std::string>{"Wrong move 7 of spades", "There's no card here!", "You have won"}));
    // The winner has to be read from the message. By now the state holds only ResultAnnounced,
    // which no longer says who won.
    EXPECT_EQ(view.Messages().back().result, ResultPlayerWon);
    EXPECT_EQ(state.m_result, ResultAnnounced);
    EXPECT_TRUE(view.Closed());
}

}  // namespace
