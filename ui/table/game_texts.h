// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The rules' texts in the player's language: each hint and message is
// translated whole, and the wrong move is worded from its card.

#include <QString>

#include <string_view>

#include "ui/table/card_names.h"

// A hint line or a message of the rules.
QString GameText(std::string_view text);
// The wrong-move box with card named in role: CardRole::InWrongMoveBox
// for the text shown, CardRole::Alone for what a screen reader hears.
QString WrongMoveText(const Card& card, CardRole role);
