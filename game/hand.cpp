// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hand.h"

HandRef HandOf(GameState& state, Side side) {
    if (side == Side::Computer) return {state.m_computerHand, state.m_computerCount};
    return {state.m_playerHand, state.m_playerCount};
}

void RemoveFromHand(GameState& state, Side side, std::uint8_t index) {
    const HandRef hand = HandOf(state, side);
    for (int i = index; i + 1 < kHandSlots; ++i) hand.cards[i] = hand.cards[i + 1];
    hand.cards[kHandSlots - 1].picture = state.m_emptyPicture;
    --hand.count;
}

void TakeTable(GameState& state, Side taker) {
    const HandRef hand = HandOf(state, taker);
    if (state.m_attackCount > 0) {
        hand.cards[hand.count++] = state.m_attack[0];
        for (int k = 1; k < state.m_attackCount; ++k) {
            hand.cards[hand.count++] = state.m_attack[k];
            hand.cards[hand.count++] = state.m_defence[k - 1];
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
