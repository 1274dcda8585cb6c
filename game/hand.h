// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "game/game_state.h"
#include "game/side.h"

using Hand = std::array<Card, kHandSlots>;

// A side's hand with the count that says which of its slots hold cards.
struct HandRef {
    Hand& cards;
    std::uint8_t& count;
};

inline HandRef HandOf(GameState& state, Side side) {
    if (side == Side::Computer) return {state.m_computerHand, state.m_computerCount};
    return {state.m_playerHand, state.m_playerCount};
}

// Takes the card in slot index (below the count) out of side's hand: every
// card above it moves down one place, and the slot the last one left
// becomes empty.
void RemoveFromHand(GameState& state, Side side, std::uint8_t index);

// Appends every card on the table to taker's hand, in the order a0, a1,
// d0, a2, d1, ..., and empties both rows. The pairs run along the attack
// row, so the card under an unbeaten last attack card is never read.
void TakeTable(GameState& state, Side taker);

// Is a card of this rank in the attack or the defence row?
bool RankOnTable(const GameState& state, const Card& card);

// The ranks in both rows, a bit for each RankValue: read once, to ask
// RankOnTable of many cards in turn.
inline unsigned TableRanks(const GameState& state) {
    unsigned ranks = 0;
    for (int k = 0; k < state.m_attackCount; ++k)
        ranks |= 1u << RankValue(state.m_attack[k].rank);
    for (int k = 0; k < state.m_defenceCount; ++k)
        ranks |= 1u << RankValue(state.m_defence[k].rank);
    return ranks;
}

// RankOnTable with the table's ranks at hand. A text has a rank's value
// only when it is that rank's text, so the bit answers exactly; a card
// whose rank is no rank text is compared with the table text by text.
inline bool RankOnTable(const GameState& state, unsigned tableRanks, const Card& card) {
    const int value = RankValue(card.rank);
    return value != 0 ? (tableRanks >> value & 1u) != 0 : RankOnTable(state, card);
}

// The computer's choice among the candidates of its hand: the lowest rank,
// of equal ranks the card first in hand order; kNoCard when there is none.
template <typename IsCandidate>
std::uint8_t LowestRankChoice(const GameState& state, IsCandidate isCandidate) {
    std::uint8_t choice = kNoCard;
    int chosenValue = 0;  // RankValue of the choice's rank
    for (std::uint8_t i = 0; i < state.m_computerCount; ++i) {
        const Card& card = state.m_computerHand[i];
        if (!isCandidate(card)) continue;
        const int value = RankValue(card.rank);
        if (choice == kNoCard || chosenValue > value) {
            choice = i;
            chosenValue = value;
        }
    }
    return choice;
}
