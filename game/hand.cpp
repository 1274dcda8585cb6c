// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/hand.h"

void RemoveFromHand(GameState& state, Side side, std::uint8_t index) {
    const HandRef hand = HandOf(state, side);
    // Every slot above the count is empty already, so moving just the
    // cards and marking the last of their slots empty leaves the same cards
    // and empty marks as moving all 36 slots; only leftovers in empty slots,
    // which nothing reads, differ.
    const std::uint8_t count = hand.count;
    for (int i = index; i + 1 < count; ++i)
        hand.cards[i] = hand.cards[i + 1];
    hand.cards[count - 1].picture = state.m_emptyPicture;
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
