// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "tests/support/random_player.h"

// A game played by the random player on a view that draws nothing.
struct Table {
    explicit Table(std::uint64_t seed) : decks(seed), choices(seed ^ 0x5eed) {}

    // One game from the start to its result; returns its number of events.
    int PlayGame() {
        view.OpenTable();
        game.StartNewGame();
        int events = 0;
        while (!view.Closed()) {
            PlayRandomEvent(game, state, view, choices);
            ++events;
        }
        return events;
    }

    GameState state{};
    HeadlessView view{state};
    PseudoRandom decks;
    SeededChoices choices;
    Game game{state, view, &decks};
};
