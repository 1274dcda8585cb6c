// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/translatable.h"

// The message of a card laid whose rank lies nowhere on the table: %1 is
// its rank text and %2 its suit text. One sentence, so that the window
// can show it translated with the card's words in each language's order.
inline constexpr char kWrongMoveMessage[] = TRANSLATABLE("Game", "Wrong move %1 of %2");
