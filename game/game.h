#pragma once

#include <cstdint>

#include "game_state.h"
#include "random_source.h"
#include "table_view.h"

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
    GameState& m_state;
    TableView& m_view;
    RandomSource& m_random;
};
