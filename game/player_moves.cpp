// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string_view>

#include "game/arguments.h"
#include "game/game.h"
#include "game/hand.h"
#include "game/resource_ids.h"
#include "game/translatable.h"

void Game::OnHandPlace(int k) {
    if (k < 0 || k >= 6) return;
    OnHandCard(static_cast<std::uint8_t>(m_state.m_handPage * 6 + k));
}

void Game::OnHandCard(std::uint8_t index) {
    if (index >= kHandSlots) return;
    if (m_state.m_playerHand[index].picture == m_state.m_emptyPicture) {
        //: A message box, on a click at an empty place of your hand.
        m_view.ShowMessage(TRANSLATABLE("Game", "There's no card here!"));
        return;
    }
    if (m_state.m_playerDefends != 0) {
        PlayDefenceCard(index);
    } else {
        PlayAttackCard(index);
    }
}

void Game::PlayDefenceCard(std::uint8_t index) {
    GameState& s = m_state;
    // Nothing unbeaten to lay the card on: the round flow never gets here.
    if (s.m_defenceCount >= s.m_attackCount) return;
    const Card& attack = s.m_attack[s.m_attackCount - 1];
    if (!Beats(s.m_playerHand[index], attack, s.m_trump)) {
        m_view.ShowRefusedDefence(s.m_playerHand[index], attack);
        return;
    }

    LayCard(Side::Player, index, TableRow::Defence);
    s.m_handPage = 0;
    m_view.ShowPlayerHand();
    ComputerAttack();
}

void Game::PlayAttackCard(std::uint8_t index) {
    GameState& s = m_state;
    // A full attack row: the round flow never gets here.
    if (s.m_attackCount >= kRowSlots) return;
    const Card& card = s.m_playerHand[index];
    if (s.m_defenceCount > 0 && !RankOnTable(s, card)) {
        m_view.ShowWrongMove(card);
        return;
    }

    LayCard(Side::Player, index, TableRow::Attack);
    s.m_handPage = 0;
    m_view.EnableButton(controls::kScrollButton, s.m_playerCount > 6);
    m_view.ShowPlayerHand();
    ComputerDefend();
}

void Game::OnOkButton() {
    if (m_state.m_attackCount == 0) return;
    EndPlayersRound();
}

void Game::OnTake() {
    GameState& s = m_state;
    // With every table card beaten there is no card to give up on, and the
    // pick-up would leave the last beaten card behind.
    if (s.m_attackCount > 0 && s.m_defenceCount >= s.m_attackCount) return;

    if (s.m_attackCount > 0) {
        const Card& unbeaten = s.m_attack[s.m_attackCount - 1];
        if (RankHigher(SharedRank("J"), unbeaten.rank) && !IsTrump(unbeaten)) {
            PutArguments(s.m_rememberedSuit, "%1", {unbeaten.suit});
            s.m_suitRemembered = 1;
        }
    }
    TakeTable(s, Side::Player);
    m_view.ShowTakenTable(Side::Player);
    // Only the computer draws: the player has just taken cards.
    Refill(Side::Computer);
    m_view.ShowComputerHand();
    m_view.ShowPlayerHand();
    m_view.EnableButton(controls::kScrollButton, s.m_playerCount > 6);
    ComputerAttack();
}

void Game::OnScroll() {
    GameState& s = m_state;
    if (s.m_handPage * 6 + 6 < s.m_playerCount) {
        ++s.m_handPage;
    } else {
        s.m_handPage = 0;
    }
    m_view.ShowPlayerHand();
}
