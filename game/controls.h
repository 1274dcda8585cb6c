// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// The numbers of the table window's controls, by which the rules address
// every place, counter and button they show something in.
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

}  // namespace controls
