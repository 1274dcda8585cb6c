// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QString>

#include <gtest/gtest.h>

#include "game/game.h"
#include "game/resource_ids.h"
#include "tests/support/qt/table_driver.h"
#include "tests/support/recording_view.h"
#include "tests/support/stub_random.h"
#include "ui/table/picture_names.h"
#include "ui/table/table_dlg.h"

namespace {

using namespace controls;

// A plain player: a card that the rules take if there is one (trying the
// other pages of a long hand), else OK, else Take.
class WholeGame : public ::testing::TestWithParam<std::uint64_t> {};

// One seed feeds both the table's random source and the shadow, so the two games start alike. Each
// move is clicked on the window first, then made as the matching call on the shadow's game, and
// only then are the snapshots compared.
TEST_P(WholeGame, PlayedByClicksToItsResult) {
    PseudoRandom random(GetParam());
    CTableDlg table(&random);
    Shadow shadow(GetParam());
    TableDriver driver(table);
    BoxCloser closer;
    int clicks = 0;

    const int result = RunModal(table, [&] {
        ASSERT_EQ(driver.Snapshot(), shadow.Snapshot()) << "at the start";
        bool same = true;
        // EXPECT_EQ does not stop the test, so a mismatch is carried out in same, which ends both
        // loops. Once the table has closed, nothing is compared and same keeps its value.
        const auto after = [&](const char* what) {
            ++clicks;
            if (table.isVisible()) {
                EXPECT_EQ(driver.Snapshot(), shadow.Snapshot()) << "after " << what << ", click " << clicks;
                same = driver.Snapshot() == shadow.Snapshot();
            }
        };
        int scrollsWithoutPlay = 0;
        // The limit is tested once per pass: from 2999 clicks, six refused cards and one button
        // can still bring the count to 3006.
        while (same && table.isVisible() && clicks < 3000) {
            bool played = false;
            for (int k = 0; k < 6 && same && !played && table.isVisible(); ++k) {
                if (driver.NameOf(kPlayerPlaces[k]) == u"empty place") continue;
                const QString before = driver.Snapshot();
                driver.ClickPlace(k);
                shadow.game().OnHandPlace(k);
                after("a card");
                // Only a changed snapshot or a closed table counts as a move; otherwise the next
                // place is tried.
                played = !table.isVisible() || driver.Snapshot() != before;
            }
            if (!same) break;
            if (played) {
                // Only a played card resets this count, OK and Take do not. Without the limit of
                // six, a hand with no card to play would be scrolled until the clicks run out.
                scrollsWithoutPlay = 0;
            } else if (driver.Enabled(kScrollButton) && scrollsWithoutPlay < 6) {
                ++scrollsWithoutPlay;
                driver.ClickButton(kScrollButton);
                shadow.game().OnScroll();
                after("Scroll");
            } else if (driver.Enabled(kOkButton)) {
                driver.ClickButton(kOkButton);
                shadow.game().OnOkButton();
                after("OK");
            } else {
                // A failure here returns from the lambda alone, not from the test body.
                ASSERT_TRUE(driver.Enabled(kTakeButton))
                    << "no move left: " << driver.Snapshot().toStdString();
                driver.ClickButton(kTakeButton);
                shadow.game().OnTake();
                after("Take");
            }
        }
    });

    EXPECT_EQ(result, res::kIdOk) << "after " << clicks << " clicks";
    // This check has to be fatal, since back() needs at least one box.
    ASSERT_FALSE(closer.Boxes().empty());
    const SeenBox& last = closer.Boxes().back();
    EXPECT_TRUE(last.text == u"You have won" || last.text == u"Computer has won" ||
                last.text == u"No winner this time")
        << last.text.toStdString();
    EXPECT_TRUE(last.ownerVisible) << "the table closed under its result";
    EXPECT_TRUE(shadow.view().Closed());
    // The boxes must match the shadow's messages in text, number and order.
    std::vector<QString> expected;
    for (const auto& message : shadow.view().Messages())
        expected.push_back(QString::fromStdString(message.text));
    EXPECT_EQ(closer.Texts(), expected);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeGame, ::testing::Values(1u, 2u, 3u, 4u, 5u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
