// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The one place outside the header where the numbers are written out: the
// numbers the windows, the menu and the pictures must have. Every other
// test names them, so a wrong number in the header fails here.

#include <gtest/gtest.h>

#include <array>

#include "game/resource_ids.h"

namespace {

struct Number {
    const char* holds;
    int named;
    int must;
};

void ExpectNumbers(std::initializer_list<Number> rows) {
    for (const Number& row : rows)
        EXPECT_EQ(row.named, row.must) << row.holds;
}

TEST(ResourceIds, TheTableWindowsControls) {
    using namespace controls;
    EXPECT_EQ(kComputerPlaces, (std::array<int, 6>{1002, 1003, 1004, 1005, 1006, 1007}));
    EXPECT_EQ(kPlayerPlaces, (std::array<int, 6>{1008, 1009, 1010, 1011, 1012, 1013}));
    // Slot 1 is 1016 and slot 2 is 1015; slot 3 is 1018 and slot 4 is 1017.
    EXPECT_EQ(kAttackPlaces, (std::array<int, 6>{1014, 1016, 1015, 1018, 1017, 1019}));
    EXPECT_EQ(kDefencePlaces, (std::array<int, 6>{1020, 1021, 1022, 1023, 1024, 1025}));
    ExpectNumbers({
        {"computer's counter", kComputerCounter, 1000},
        {"player's counter", kPlayerCounter, 1001},
        {"trump", kTrumpPlace, 1026},
        {"deck", kDeckPlace, 1027},
        {"deck counter", kDeckCounter, 1028},
        {"Scroll", kScrollButton, 1029},
        {"OK", kOkButton, 1030},
        {"Take", kTakeButton, 1031},
        {"hint line", kHintLine, 1032},
        {"trash picture", kTrashPicture, 1033},
        {"trash counter", kTrashCounter, 1034},
        {"computer's counter label", kComputerCounterLabel, 1039},
        {"computer's counter word", kComputerCounterWord, 1040},
        {"player's counter label", kPlayerCounterLabel, 1041},
        {"player's counter word", kPlayerCounterWord, 1042},
        {"deck counter word", kDeckCounterWord, 1043},
        {"trash counter word", kTrashCounterWord, 1044},
    });
}

TEST(ResourceIds, TheSideDialogsControls) {
    using namespace controls;
    ExpectNumbers({
        {"change log edit", kChangeLogEdit, 1035},
        {"mail link", kMailLink, 1036},
        {"web link", kWebLink, 1037},
        {"how to play text", kHowToPlayText, 1038},
    });
}

TEST(ResourceIds, TheMenusCommands) {
    using namespace commands;
    ExpectNumbers({
        {"New game", kNewGame, 32776},
        {"Exit", kExit, 32771},
        {"Rules", kRules, 32772},
        {"History", kHistory, 32775},
        {"About", kAbout, 32773},
    });
}

TEST(ResourceIds, EachSuitsPicturesRunQueenSixToTen) {
    // From the suit's first number: queen, 6, 7, 8, 9, ace, jack, king, 10.
    const int firstPicture[4] = {174, 165, 155, 183};  // hearts, diamonds, clubs, spades
    const int place[9] = {1, 2, 3, 4, 8, 6, 0, 7, 5};  // of 6, 7, 8, 9, 10, J, Q, K, A
    for (int s = 0; s < 4; ++s) {
        for (int r = 0; r < 9; ++r)
            EXPECT_EQ(pictures::kCardPictures[s][r], firstPicture[s] + place[r])
                << "row " << s << ", column " << r;
    }
    using namespace pictures;
    ExpectNumbers({
        {"6 of hearts", kCardPictures[kHearts][kSix], 175},
        {"10 of diamonds", kCardPictures[kDiamonds][kTen], 173},
        {"queen of clubs", kCardPictures[kClubs][kQueen], 155},
        {"ace of spades", kCardPictures[kSpades][kAce], 188},
    });
}

TEST(ResourceIds, TheBacksTheFeltAndTheIcons) {
    using namespace pictures;
    ExpectNumbers({
        {"striped back", kStripedBack, 195},
        {"marbled back", kMarbledBack, 196},
        {"felt", kFelt, 197},
        {"window icon", kWindowIcon, 200},
        {"program icon", kProgramIcon, 128},
    });
}

}  // namespace
