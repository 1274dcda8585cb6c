// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "game/game_state.h"
#include "tests/support/headless_view.h"
#include "tests/support/player_event.h"

// The places on show (0..5) whose cards the rules would take, as far as
// the player can tell, in order.
struct FittingPlaces {
    explicit FittingPlaces(const GameState& state);

    std::array<int, 6> places{};
    unsigned count = 0;
};

// What a player reading the table plays, whole games long: the first card
// on show that the rules take, else Scroll (at most a round of the pages),
// else Take or OK.
class PlainPlayer {
public:
    PlayerEvent Next(const GameState& state, const HeadlessView& view);

private:
    int m_scrolls = 0;
};
