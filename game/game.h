// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "game/game_state.h"
#include "game/random_source.h"
#include "game/side.h"
#include "game/table_view.h"

// The rules of the game: every operation changes the state and shows the
// change through the view. Each event handler (On...) runs to its end,
// the computer's answer included, before it returns.
class Game {
public:
    // random defaults to the C library's generator.
    Game(GameState& state, TableView& view, RandomSource* random = nullptr);

    void BuildDeck();
    void DealToComputer(std::uint8_t n);
    void DealToPlayer(std::uint8_t n);
    void StartNewGame();

    // A click on the player's place k (0..5) of the page on show.
    void OnHandPlace(int k);
    void OnHandCard(std::uint8_t index);
    void OnOkButton();
    void OnTake();
    void OnScroll();
    // The "New game" command: a fresh game with all three buttons off.
    void OnNewGame();

    void ComputerDefend();
    void ComputerAttack();

private:
    void DealTo(Side side, std::uint8_t n);
    // Deals the side's hand up to six cards, if it holds fewer.
    void Refill(Side side);
    // Every card on the table goes to the trash; the side that led the
    // round draws first, then both hands are shown.
    void CloseRound(Side leader);
    // The computer has beaten the whole of the player's round.
    void EndPlayersRound();

    void PlayDefenceCard(std::uint8_t index);
    void PlayAttackCard(std::uint8_t index);
    // The card in slot of from's hand goes to the end of row and is shown.
    void LayCard(Side from, std::uint8_t slot, TableRow row);

    void BeatWith(std::uint8_t slot);
    void TakeTableIntoComputerHand();
    std::uint8_t ChooseLead();
    std::uint8_t ChooseAddedCard();
    void EndAttack(const char* hint);
    bool IsTrump(const Card& card) const { return card.suit == m_state.m_trump.suit; }

    GameState& m_state;
    TableView& m_view;
    RandomSource& m_random;
};
