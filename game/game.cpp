// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game.h"

#include <utility>

#include "controls.h"

namespace {

RandomSource& RuntimeRandom() {
    static CRuntimeRandom random;
    return random;
}

}  // namespace

Game::Game(GameState& state, TableView& view, RandomSource* random)
    : m_state(state), m_view(view), m_random(random ? *random : RuntimeRandom()) {}

void Game::BuildDeck() {
    GameState& s = m_state;
    m_random.Seed();
    for (int i = 0; i < kDeckSize; ++i) {
        Card& card = s.m_deck[i];
        card.rank = kRankTexts[i % 9];
        card.suit = kSuitTexts[i / 9];
        card.picture = m_view.LoadPicture(CardPictureNumber(card.rank, card.suit));
    }
    // Not Fisher-Yates: every step draws from all 36 positions. The cast
    // keeps j inside the deck whatever the source returns.
    for (int i = 0; i < kDeckSize; ++i) {
        const unsigned j = static_cast<unsigned>(m_random.Draw()) % kDeckSize;
        std::swap(s.m_deck[i], s.m_deck[j]);
    }
}

void Game::DealToComputer(std::uint8_t n) {
    DealTo(m_state.m_computerHand, m_state.m_computerCount, m_state.m_playerCount,
           ResultComputerWon, "Computer has won", n);
}

void Game::DealToPlayer(std::uint8_t n) {
    DealTo(m_state.m_playerHand, m_state.m_playerCount, m_state.m_computerCount,
           ResultPlayerWon, "You have won", n);
    m_view.EnableButton(controls::kScrollButton, m_state.m_playerCount > 6);
}

void Game::DealTo(Hand& hand, std::uint8_t& count, std::uint8_t otherCount, Result won,
                  const char* wonText, std::uint8_t n) {
    GameState& s = m_state;
    if (s.m_deckCount == 0 && count == 0) {
        if (s.m_result != ResultAnnounced) {
            if (otherCount != 0) {
                s.m_result = won;
                m_view.ShowMessage(wonText);
            } else {
                s.m_result = ResultNoWinner;
                m_view.ShowMessage("No winner this time");
            }
            s.m_result = ResultAnnounced;
        }
        m_view.CloseTable();
    }

    const std::uint8_t c = count;
    const std::uint8_t d = s.m_deckCount;
    std::uint8_t k;
    if (d < n) {
        k = d;
        count = c + d;
        s.m_deckCount = 0;
        m_view.ShowDeckPicture(s.m_emptyPicture);
        m_view.ShowTrumpPicture(s.m_emptyPicture);
    } else {
        k = n;
        s.m_deckCount = d - n;
        count = c + n;
        if (s.m_deckCount == 1) m_view.ShowDeckPicture(s.m_emptyPicture);
        if (s.m_deckCount == 0) {
            m_view.ShowTrumpPicture(s.m_emptyPicture);
            m_view.ShowDeckPicture(s.m_emptyPicture);
        }
    }
    for (int i = c; i < kHandSlots; ++i) hand[i].picture = s.m_emptyPicture;
    for (int j = 0; j < k; ++j) hand[c + j] = s.m_deck[s.m_deckCount + j];
}

void Game::StartNewGame() {
    GameState& s = m_state;
    ResetCounters(s);
    m_view.UpdateCounters();
    BuildDeck();
    s.m_trump = s.m_deck[0];
    m_view.ShowTrumpPicture(s.m_trump.picture);
    s.m_backPicture = m_view.LoadPicture(196);
    s.m_emptyPicture = m_view.LoadPicture(197);
    m_view.ShowDeckPicture(s.m_backPicture);
    m_view.ClearTableImages();
    DealToComputer(6);
    DealToPlayer(6);
    m_view.ShowComputerHand();
    m_view.ShowPlayerHand();
    m_view.UpdateCounters();
    m_view.SetHint("Your move...");
}

void Game::OnNewGame() {
    StartNewGame();
    m_view.EnableButton(controls::kOkButton, false);
    m_view.EnableButton(controls::kTakeButton, false);
    m_view.EnableButton(controls::kScrollButton, false);
}

void Game::RefillPlayer() {
    if (m_state.m_playerCount < 6) DealToPlayer(6 - m_state.m_playerCount);
}

void Game::RefillComputer() {
    if (m_state.m_computerCount < 6) DealToComputer(6 - m_state.m_computerCount);
}

void Game::DiscardTable() {
    GameState& s = m_state;
    s.m_trashCount += s.m_defenceCount;
    s.m_trashCount += s.m_attackCount;
    s.m_defenceCount = 0;
    s.m_attackCount = 0;
    m_view.ClearTableImages();
}

void Game::EndPlayersRound() {
    m_view.EnableButton(controls::kOkButton, false);
    DiscardTable();
    // The player led the round, so he draws first.
    RefillPlayer();
    RefillComputer();
    m_view.ShowComputerHand();
    m_view.ShowPlayerHand();
    m_state.m_playerDefends = 1;
    ComputerAttack();
}

bool Game::IsTrump(const Card& card) const {
    return card.suit == m_state.m_trump.suit;
}
