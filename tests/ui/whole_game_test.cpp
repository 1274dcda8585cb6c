// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QString>

#include <gtest/gtest.h>

#include "game/game.h"
#include "game/resource_ids.h"
#include "tests/support/plain_player.h"
#include "tests/support/qt/table_driver.h"
#include "tests/support/recording_view.h"
#include "tests/support/stub_random.h"
#include "ui/table/picture_names.h"
#include "ui/table/table_dlg.h"

namespace {

using namespace controls;

// The plain player, who first tries in order every card on show before
// the one it plays: each of them the rules refuse, a wrong move told in a
// box while the player leads.
class WholeGame : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(WholeGame, PlayedByClicksToItsResult) {
    // Table and shadow get the same seed, so both deal the same cards and can be compared click by
    // click. The generator is declared before the table that is given its address, and so outlives
    // it.
    PseudoRandom random(GetParam());
    CTableDlg table(&random);
    Shadow shadow(GetParam());
    TableDriver driver(table);
    BoxCloser closer;
    PlainPlayer player;
    int clicks = 0;

    const int result = RunModal(table, [&] {
        ASSERT_EQ(driver.Snapshot(), shadow.Snapshot()) << "at the start";
        bool same = true;
        // Whether the window changed, once it is seen to show what the rules showed.
        const auto play = [&](PlayerEvent event) {
            const QString before = driver.Snapshot();
            PlayOnBoth(driver, shadow, event);
            ++clicks;
            // A closed window is not compared any more: the game ended on this event, which counts
            // as a change.
            if (!table.isVisible()) return true;
            // The array is indexed by the action's value, so its order must follow the Action
            // enumerators.
            const char* what[] = {"a card", "OK", "Take", "Scroll", "New game"};
            EXPECT_EQ(driver.Snapshot(), shadow.Snapshot())
                << "after " << what[static_cast<int>(event.action)] << ", click " << clicks;
            // EXPECT lets the test go on, so this flag is what stops both loops after the first
            // mismatch.
            same = driver.Snapshot() == shadow.Snapshot();
            return driver.Snapshot() != before;
        };
        // The click limit ends the loop even if the game does not.
        while (same && table.isVisible() && clicks < 3000) {
            const PlayerEvent move = player.Next(shadow.state(), shadow.view());
            // If the player means to play place 3, places 0, 1 and 2 are tried first. If it means
            // to press a button, all six are, since no card on show should then be playable.
            const int tried = move.action == Action::HandPlace ? move.place : 6;
            for (int k = 0; k < tried && same && table.isVisible(); ++k) {
                if (driver.NameOf(kPlayerPlaces[k]) == u"empty place") continue;
                EXPECT_FALSE(play({Action::HandPlace, k})) << "place " << k << " was taken, click " << clicks;
            }
            if (!same || !table.isVisible()) break;
            if (move.action == Action::Ok || move.action == Action::Take) {
                ASSERT_TRUE(driver.Enabled(move.action == Action::Ok ? kOkButton : kTakeButton))
                    << "no move left: " << driver.Snapshot().toStdString();
            }
            const bool changed = play(move);
            if (move.action == Action::HandPlace) {
                EXPECT_TRUE(changed) << "place " << move.place << " was not taken, click " << clicks;
            }
        }
    });

    EXPECT_EQ(result, res::kIdOk) << "after " << clicks << " clicks";
    // This check is fatal because back() must not be called on an empty list.
    ASSERT_FALSE(closer.Boxes().empty());
    const SeenBox& last = closer.Boxes().back();
    EXPECT_TRUE(last.text == u"You have won" || last.text == u"Computer has won" ||
                last.text == u"No winner this time")
        << last.text.toStdString();
    EXPECT_TRUE(last.ownerVisible) << "the table closed under its result";
    EXPECT_TRUE(shadow.view().Closed());
    std::vector<QString> expected;
    for (const auto& message : shadow.view().Messages())
        expected.push_back(QString::fromStdString(message.text));
    // Every box counts, refusals of the tried cards included, and the order must be that of the
    // shadow's messages.
    EXPECT_EQ(closer.Texts(), expected);
}

// The parameter is the seed itself, and the test names end in Seed1 to Seed5.
INSTANTIATE_TEST_SUITE_P(Seeds, WholeGame, ::testing::Values(1u, 2u, 3u, 4u, 5u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
