// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>
#include <vector>

#include "game/random_source.h"

// A shuffle that deals the cards asked for: the trump turned up, the
// computer's six and the player's six, the rest of the deck in build
// order. Cards are named by rank and suit initial: "6s", "10h", "Qc".
class StackedDeck final : public RandomSource {
public:
    StackedDeck(std::string_view trump, const std::vector<std::string_view>& computer,
                const std::vector<std::string_view>& player);

    void Seed() override { m_next = 0; }
    int Draw() override { return m_draws[m_next++ % m_draws.size()]; }

private:
    std::vector<int> m_draws;
    std::size_t m_next = 0;
};
