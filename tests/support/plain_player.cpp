// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/plain_player.h"

#include "game/hand.h"
#include "game/resource_ids.h"

FittingPlaces::FittingPlaces(const GameState& s) {
    // Ranks matter only to an attacker, so a defender skips working them out.
    const unsigned ranks = s.m_playerDefends ? 0 : TableRanks(s);
    // Place k on page p is card p * 6 + k of the hand: place 2 on page 1 is card 8.
    for (int k = 0; k < 6; ++k) {
        const Card& card = s.m_playerHand[s.m_handPage * 6 + k];
        if (card.picture == s.m_emptyPicture) continue;
        // The count is compared first, so the last attack card is read only when one is still
        // unbeaten. An attacker may play any card until the first defence card lies.
        const bool fits = s.m_playerDefends ? s.m_attackCount > s.m_defenceCount &&
                                                  Beats(card, s.m_attack[s.m_attackCount - 1], s.m_trump)
                                            : s.m_defenceCount == 0 || RankOnTable(s, ranks, card);
        if (fits) places[count++] = k;
    }
}

PlayerEvent PlainPlayer::Next(const GameState& s, const HeadlessView& view) {
    const FittingPlaces fitting(s);
    if (fitting.count > 0) {
        m_scrolls = 0;
        return {Action::HandPlace, fitting.places[0]};
    }
    // The count lasts between calls, so six scrolls without a fitting card end the search.
    if (view.IsEnabled(controls::kScrollButton) && m_scrolls < 6) {
        ++m_scrolls;
        return {Action::Scroll, 0};
    }
    m_scrolls = 0;
    return {s.m_playerDefends ? Action::Take : Action::Ok, 0};
}
