// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

#include "game/card.h"

enum Result : std::uint8_t {
    ResultNone = 0,
    ResultPlayerWon = 1,
    ResultComputerWon = 2,
    ResultNoWinner = 3,
    ResultAnnounced = 4,
};

// The index the computer's choice holds while it has chosen nothing.
inline constexpr std::uint8_t kNoCard = 100;

inline constexpr int kDeckSize = 36;
inline constexpr int kHandSlots = 36;
inline constexpr int kRowSlots = 6;

// The one record of a game in progress. Counters say which entries are
// valid; an entry at or beyond its count is stale and never read as a card,
// except the picture of a hand slot, which marks it empty when it is
// m_emptyPicture.
struct GameState {
    std::uint8_t m_playerDefends;
    std::uint8_t m_computerCount;
    std::uint8_t m_playerCount;
    std::uint8_t m_deckCount;
    std::uint8_t m_handPage;
    std::uint8_t m_trashCount;
    std::uint8_t m_result;
    std::uint8_t m_suitRemembered;
    std::array<char, 11> m_rememberedSuit;
    std::array<Card, kDeckSize> m_deck;
    Card m_trump;
    std::array<Card, kHandSlots> m_computerHand;
    std::array<Card, kHandSlots> m_playerHand;
    std::array<Card, kRowSlots> m_attack;
    std::array<Card, kRowSlots> m_defence;
    std::uint8_t m_attackCount;
    std::uint8_t m_defenceCount;
    Picture m_backPicture;
    Picture m_emptyPicture;
};

// The first step of a new game: every counter back to its starting value.
void ResetCounters(GameState& state);
