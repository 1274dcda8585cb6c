// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// Every number by which the program knows a control, a menu command or a
// picture: the rules, the dialog templates, the windows and the tests name
// them from here, and the picture generator in res/pictures reads the
// picture part, so none of them can disagree.

// The controls of the windows. The rules address every place, counter and
// button of the table by these numbers.
namespace controls {

inline constexpr int kComputerCounter = 1000;
inline constexpr int kPlayerCounter = 1001;
inline constexpr std::array<int, 6> kComputerPlaces{1002, 1003, 1004, 1005, 1006, 1007};
inline constexpr std::array<int, 6> kPlayerPlaces{1008, 1009, 1010, 1011, 1012, 1013};
// The attack places are not numbered left to right.
inline constexpr std::array<int, 6> kAttackPlaces{1014, 1016, 1015, 1018, 1017, 1019};
inline constexpr std::array<int, 6> kDefencePlaces{1020, 1021, 1022, 1023, 1024, 1025};
inline constexpr int kTrumpPlace = 1026;
inline constexpr int kDeckPlace = 1027;
inline constexpr int kDeckCounter = 1028;
inline constexpr int kScrollButton = 1029;
inline constexpr int kOkButton = 1030;
inline constexpr int kTakeButton = 1031;
inline constexpr int kHintLine = 1032;
inline constexpr int kTrashPicture = 1033;
inline constexpr int kTrashCounter = 1034;
// The words around the counters, which the window words with each count.
inline constexpr int kComputerCounterLabel = 1039;
inline constexpr int kComputerCounterWord = 1040;
inline constexpr int kPlayerCounterLabel = 1041;
inline constexpr int kPlayerCounterWord = 1042;
inline constexpr int kDeckCounterWord = 1043;
inline constexpr int kTrashCounterWord = 1044;

// The side dialogs.
inline constexpr int kChangeLogEdit = 1035;
inline constexpr int kMailLink = 1036;
inline constexpr int kWebLink = 1037;
inline constexpr int kHowToPlayText = 1038;

}  // namespace controls

// The commands of the table window's menu.
namespace commands {

inline constexpr int kNewGame = 32776;
inline constexpr int kExit = 32771;
inline constexpr int kRules = 32772;
inline constexpr int kHistory = 32775;
inline constexpr int kAbout = 32773;

}  // namespace commands

// The pictures and icons; each is res/pictures/<number>.svg, the icons
// icon-<number>.svg.
namespace pictures {

// The rows and columns of kCardPictures.
enum CardRow { kHearts, kDiamonds, kClubs, kSpades };
enum CardColumn { kSix, kSeven, kEight, kNine, kTen, kJack, kQueen, kKing, kAce };

// The picture of every card: rows in the order of kSuitTexts, columns in
// the order of kRankTexts. The picture generator reads this table, labels
// included, to know which card each picture shows.
inline constexpr int kCardPictures[4][9] = {
    // 6    7    8    9   10    J    Q    K    A
    {175, 176, 177, 178, 182, 180, 174, 181, 179},  // hearts
    {166, 167, 168, 169, 173, 171, 165, 172, 170},  // diamonds
    {156, 157, 158, 159, 163, 161, 155, 162, 160},  // clubs
    {184, 185, 186, 187, 191, 189, 183, 190, 188},  // spades
};

// The generator reads these lines too, by their names.
inline constexpr int kStripedBack = 195;  // the picture of a card that names none
inline constexpr int kMarbledBack = 196;  // the deck, the computer's cards, the trash
inline constexpr int kFelt = 197;         // an empty place
inline constexpr int kWindowIcon = 200;   // the table window and the About box
inline constexpr int kProgramIcon = 128;  // the program file

}  // namespace pictures
