// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "game/game.h"
#include "tests/support/headless_view.h"

enum class Action : std::uint8_t { HandPlace, Ok, Take, Scroll, NewGame };

struct PlayerEvent {
    Action action;
    int place;  // 0..5, for HandPlace
};

// Hands event to the game as the window would: a click on a disabled
// button is ignored. Returns false if it was ignored.
bool Perform(Game& game, const HeadlessView& view, PlayerEvent event);
