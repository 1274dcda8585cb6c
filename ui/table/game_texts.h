// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The rules' texts in the player's language. The rules write English; each
// text is translated here as a whole, the wrong move with its card's words
// in the order the language gives them.

#include <QString>

#include <string_view>

// A hint line or a message of the rules.
QString GameText(std::string_view text);
// A card's rank and suit texts, and the card named by them: "7 of hearts".
QString RankText(const char* rank);
QString SuitText(const char* suit);
QString CardName(const char* rank, const char* suit);
