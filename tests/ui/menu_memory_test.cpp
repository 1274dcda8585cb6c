// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// New games through the real menu, by keyboard, as a player who starts game
// after game: File > New game 2,000 times in one window. What the menu and
// the new games make on the way must not pile up. (`make bench` does the
// same to the program on an X display, by the X server's keyboard.)
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/qt/table_driver.h"
#include "tests/support/resident_memory.h"
#include "ui/table/table_dlg.h"

namespace {

TEST(MenuMemory, TwoThousandNewGamesByKeyboardKeepMemoryBounded) {
    constexpr int kGames = 2000;
    CTableDlg table;
    TableDriver driver(table);
    long first = 0;
    long last = 0;
    bool dealtAnew = false;
    RunModal(table, [&] {
        const QString before = driver.Snapshot();
        for (int i = 0; i < kGames; ++i) {
            driver.ChooseMenuByKeys(Qt::Key_F, Qt::Key_N);
            QCoreApplication::processEvents();
            if (i == 0) first = ResidentKiB();
        }
        last = ResidentKiB();
        // A new deal shows other cards (2,000 alike would be a wonder).
        dealtAnew = driver.Snapshot() != before;
        table.EndDialog(res::kIdOk);
    });
    ASSERT_TRUE(dealtAnew) << "the menu started no new game";
    std::printf(
        "resident memory over %d New games through the menu: %ld KiB after the first, %ld KiB after "
        "the last, %+ld KiB\n",
        kGames, first, last, last - first);
    if (kResidentMemoryTells) {
        EXPECT_LE(last - first, 256) << "resident memory grew";
    }
}

}  // namespace
