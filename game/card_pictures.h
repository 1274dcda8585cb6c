// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The picture number of every card: rows in the order of kSuitTexts,
// columns in the order of kRankTexts. The picture generator in res/pictures
// reads this table, labels included, to know which card each picture shows.
inline constexpr int kCardPictures[4][9] = {
    // 6    7    8    9   10    J    Q    K    A
    {175, 176, 177, 178, 182, 180, 174, 181, 179},  // hearts
    {166, 167, 168, 169, 173, 171, 165, 172, 170},  // diamonds
    {156, 157, 158, 159, 163, 161, 155, 162, 160},  // clubs
    {184, 185, 186, 187, 191, 189, 183, 190, 188},  // spades
};
