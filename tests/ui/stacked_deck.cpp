// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/ui/stacked_deck.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

#include "game/card.h"

namespace {

// The position of the named card in the deck as it is built, before the
// shuffle: suits in kSuitTexts order, ranks ascending within each.
int BuildIndex(std::string_view name) {
    const std::string_view rank = name.substr(0, name.size() - 1);
    const char suit = name.back();
    for (int s = 0; s < 4; ++s) {
        for (int r = 0; r < 9; ++r) {
            if (kRankTexts[r] == rank && kSuitTexts[s][0] == suit) return s * 9 + r;
        }
    }
    throw std::invalid_argument("no card " + std::string(name));
}

}  // namespace

StackedDeck::StackedDeck(std::string_view trump, const std::vector<std::string_view>& computer,
                         const std::vector<std::string_view>& player) {
    // Dealing takes from the top: the computer gets positions 30..35, then
    // the player 24..29; the bottom card, position 0, is the trump.
    std::vector<int> wanted(36, -1);
    wanted[0] = BuildIndex(trump);
    for (std::size_t k = 0; k < computer.size(); ++k)
        wanted[30 + k] = BuildIndex(computer[k]);
    for (std::size_t k = 0; k < player.size(); ++k)
        wanted[24 + k] = BuildIndex(player[k]);
    int spare = 0;
    for (int& card : wanted) {
        if (card >= 0) continue;
        while (std::find(wanted.begin(), wanted.end(), spare) != wanted.end())
            ++spare;
        card = spare++;
    }

    // The shuffle swaps position i with the drawn position, for i = 0..35:
    // draw where the wanted card lies at that moment.
    std::vector<int> deck(36);
    std::iota(deck.begin(), deck.end(), 0);
    for (int i = 0; i < 36; ++i) {
        const auto j = std::find(deck.begin(), deck.end(), wanted[i]) - deck.begin();
        m_draws.push_back(static_cast<int>(j));
        std::swap(deck[i], deck[j]);
    }
}
