// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a picture place shows, in words, for screen readers: "7 of hearts",
// "Ace of hearts", "card back", "empty place". Ranks of a letter are
// written as words, which a speech engine reads as a card.

#include <QString>

QString PictureName(int number);
