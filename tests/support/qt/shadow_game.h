// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>

#include "game/game.h"
#include "tests/support/recording_view.h"
#include "tests/support/stub_random.h"

// The rules played a second time, without a window, on the same deck and
// the same clicks: after every click the window must show what the rules
// told this view.
class Shadow {
public:
    explicit Shadow(std::uint64_t seed) : m_random(seed) { m_game.StartNewGame(); }

    Game& game() { return m_game; }
    const GameState& state() const { return m_state; }
    const RecordingView& view() const { return m_view; }

    // What the window should show, in TableDriver::Snapshot's form.
    QString Snapshot() const;

private:
    GameState m_state{};
    RecordingView m_view{m_state, RecordingView::Logging::Off};
    PseudoRandom m_random;
    Game m_game{m_state, m_view, &m_random};
};
