// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game.h"
#include "game/hand.h"
#include "game/resource_ids.h"
#include "game/translatable.h"

void Game::ComputerDefend() {
    GameState& s = m_state;
    // Nothing unbeaten on the table: the round flow never gets here.
    if (s.m_defenceCount >= s.m_attackCount) return;
    const Card& attack = s.m_attack[s.m_attackCount - 1];

    std::uint8_t choice = LowestRankChoice(
        s, [&](const Card& card) { return card.suit == attack.suit && RankHigher(card.rank, attack.rank); });
    if (choice == kNoCard && !SameSuitText(attack.suit, s.m_trump.suit)) {
        // While the deck is big the computer spends only its 6s and 7s of
        // trumps on other suits, and rather takes than a higher trump.
        choice = LowestRankChoice(s, [&](const Card& card) {
            return SameSuitText(card.suit, s.m_trump.suit) &&
                   (s.m_deckCount < 10 || RankHigher(SharedRank("8"), card.rank));
        });
    }

    if (choice == kNoCard) {
        TakeTableIntoComputerHand();
    } else {
        BeatWith(choice);
    }
}

void Game::BeatWith(std::uint8_t slot) {
    GameState& s = m_state;
    LayCard(Side::Computer, slot, TableRow::Defence);
    m_view.ShowComputerHand();

    if (s.m_defenceCount != kRowSlots && s.m_computerCount >= 1 && s.m_playerCount >= 1) {
        m_view.EnableButton(controls::kOkButton, true);
        //: The hint line, about 150 x 63 pixels, wrapping: the computer has beaten your card.
        m_view.SetHint(TRANSLATABLE("Game", "Press OK to end your move, or add another card"));
        return;
    }
    EndPlayersRound();
}

void Game::TakeTableIntoComputerHand() {
    GameState& s = m_state;
    TakeTable(s, Side::Computer);
    m_view.ShowTakenTable(Side::Computer);
    m_view.ShowComputerHand();
    Refill(Side::Player);
    m_view.ShowPlayerHand();
    //: The hint line, about 150 x 63 pixels, wrapping: the computer took the table.
    m_view.SetHint(TRANSLATABLE("Game", "Computer couldn't beat the cards, so it's again your move"));
}
