// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The words around the table's four counters, each translated with its
// counter's count so that it agrees with it: "You have 1 card", "Masz 1
// kartę", "Máš 2 karty". A label above a count and the word under it are
// texts of their own, so each can take the count's form.

#include <QString>

#include <cstdint>
#include <span>

#include "game/game_state.h"

struct CounterWord {
    std::uint8_t GameState::*count;  // the count it agrees with
    int label;                       // the text control that shows it
    struct {
        const char* source;
        const char* disambiguation;  // nullptr for none
    } text;
};

std::span<const CounterWord> CounterWords();
// word in the player's language, agreeing with count.
QString CounterWordText(const CounterWord& word, int count);
