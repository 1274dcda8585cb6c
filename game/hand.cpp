// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hand.h"

void RemoveFromHand(Hand& hand, std::uint8_t& count, std::uint8_t index, Picture empty) {
    for (int i = index; i + 1 < kHandSlots; ++i) hand[i] = hand[i + 1];
    hand[kHandSlots - 1].picture = empty;
    --count;
}

void TakeTable(GameState& state, Hand& hand, std::uint8_t& count) {
    if (state.m_attackCount > 0) {
        hand[count++] = state.m_attack[0];
        for (int k = 1; k < state.m_attackCount; ++k) {
            hand[count++] = state.m_attack[k];
            hand[count++] = state.m_defence[k - 1];
        }
    }
    state.m_defenceCount = 0;
    state.m_attackCount = 0;
}

bool RankOnTable(const GameState& state, const Card& card) {
    for (int k = 0; k < state.m_attackCount; ++k) {
        if (SameRank(card, state.m_attack[k])) return true;
    }
    for (int k = 0; k < state.m_defenceCount; ++k) {
        if (SameRank(card, state.m_defence[k])) return true;
    }
    return false;
}
