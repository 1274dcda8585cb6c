// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "game/game.h"
#include "tests/support/headless_view.h"
#include "tests/support/player_event.h"
#include "tests/support/stub_random.h"

// Where the random player's decisions come from: a number below bound.
class ChoiceSource {
public:
    virtual ~ChoiceSource() = default;
    virtual unsigned Below(unsigned bound) = 0;
};

class SeededChoices final : public ChoiceSource {
public:
    explicit SeededChoices(std::uint64_t seed) : m_generator(seed) {}
    unsigned Below(unsigned bound) override { return static_cast<unsigned>(m_generator.Next() % bound); }

private:
    SplitMix64 m_generator;
};

// One window event, as a player clicking half at random might make it.
// Half of the events are blind: any of the six hand places (empty ones,
// cards that do not beat, ranks that are not on the table) or any of the
// three buttons. The other half are what a player reading the table would
// try: any card on the page on show that fits, else Scroll to look
// further, else Take or OK. Now and then, in any state, New game.
PlayerEvent RandomEvent(const GameState& state, const HeadlessView& view, ChoiceSource& choices);

inline PlayerEvent PlayRandomEvent(Game& game, const GameState& state, const HeadlessView& view,
                                   ChoiceSource& choices) {
    const PlayerEvent event = RandomEvent(state, view, choices);
    Perform(game, view, event);
    return event;
}
