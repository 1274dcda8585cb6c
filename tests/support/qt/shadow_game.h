// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <utility>

#include "game/game.h"
#include "game/random_source.h"
#include "tests/support/recording_view.h"
#include "tests/support/stub_random.h"

// The rules played a second time, without a window, on the same deck and
// the same clicks: after every click the window must show what the rules
// told this view.
class Shadow {
public:
    explicit Shadow(std::uint64_t seed) : Shadow(std::make_unique<PseudoRandom>(seed)) {}
    // random must deal as the window's source does: a second one alike.
    explicit Shadow(std::unique_ptr<RandomSource> random) : m_random(std::move(random)) {
        m_game.StartNewGame();
    }

    Game& game() { return m_game; }
    const GameState& state() const { return m_state; }
    const RecordingView& view() const { return m_view; }

    // What the window should show, in TableDriver::Snapshot's form.
    QString Snapshot() const;

private:
    GameState m_state{};
    RecordingView m_view{m_state, RecordingView::Logging::Off};
    std::unique_ptr<RandomSource> m_random;
    Game m_game{m_state, m_view, m_random.get()};
};
