// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

#include "game/game_state.h"
#include "tests/support/recording_view.h"

// Each check returns an empty text when everything holds, else a short
// description of the first thing found wrong.

// The invariants of the record between two events: every card in exactly
// one place, counts in range, the empty-slot rule for every hand slot, the
// row counts, the 0-or-1 flags.
std::string CheckInvariants(const GameState& state);

// CheckInvariants, and across the events of one game: m_result only moves
// forward, the trump never changes, and the rows are as the round flow
// leaves them (the player leads on beaten pairs; the computer leads with
// exactly its last card unbeaten).
class GameChecker {
public:
    // Call before each game starts.
    void NewGame() { m_started = false; }
    std::string Check(const GameState& state);

private:
    bool m_started = false;
    std::uint8_t m_result = ResultNone;
    Card m_trump{};
};

// What the view last showed in every place, counter and button matches the
// state, every card shows its own picture, and the hand is on show sorted.
std::string ViewShowsState(const RecordingView& view, const GameState& state);
