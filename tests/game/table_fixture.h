// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "game/resource_ids.h"
#include "tests/support/recording_view.h"
#include "tests/support/stub_random.h"

// Pictures print as the number they were loaded from and their handle.
inline void PrintTo(Picture picture, std::ostream* out) {
    *out << "picture " << HeadlessView::NumberOf(picture) << " (handle "
         << static_cast<std::uint32_t>(picture) << ")";
}

// "7h", "10s", "Qd", "Ac": the rank text, then the initial of the suit.
std::string NameOf(const Card& card);
std::vector<std::string> NamesOf(const Card* cards, int count);

// The number of the picture that shows the named card.
int PictureOf(std::string_view name);

// A table set up card by card. A new game is started first, so that every
// card, the back and the empty felt have pictures of this game; Arrange
// then lays the named cards out and puts the rest in the deck or the trash.
class TableTest : public ::testing::Test {
protected:
    struct Layout {
        std::string trump = "6h";
        std::vector<std::string> computer{};
        std::vector<std::string> player{};
        std::vector<std::string> attack{};
        std::vector<std::string> defence{};
        // The deck, bottom (the trump) first. When empty, deckCount cards
        // are made up from the trump and the cards not laid out elsewhere.
        std::vector<std::string> deck{};
        int deckCount = 24;
        std::uint8_t playerDefends = 0;
    };

    void Arrange(const Layout& layout);
    // The card of this game with that name, its picture included.
    Card Named(std::string_view name) const;

    std::vector<std::string> ComputerHand() const {
        return NamesOf(state.m_computerHand.data(), state.m_computerCount);
    }
    std::vector<std::string> PlayerHand() const {
        return NamesOf(state.m_playerHand.data(), state.m_playerCount);
    }
    std::vector<std::string> AttackRow() const { return NamesOf(state.m_attack.data(), state.m_attackCount); }
    std::vector<std::string> DefenceRow() const {
        return NamesOf(state.m_defence.data(), state.m_defenceCount);
    }
    std::vector<std::string> Deck() const { return NamesOf(state.m_deck.data(), state.m_deckCount); }

    // Log entries that show a card's picture, written as in the log.
    static std::string Pic(std::string_view name) { return std::to_string(PictureOf(name)); }

    GameState state{};
    RecordingView view{state};
    CountingRandom random;
    Game game{state, view, &random};

private:
    std::array<Card, 36> m_cards{};
};

// Field by field: the counters, the flags, every valid card and the
// picture of every hand slot.
bool SameState(const GameState& a, const GameState& b);
