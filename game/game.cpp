// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game.h"

#include <span>
#include <utility>

#include "game/hand.h"
#include "game/resource_ids.h"
#include "game/translatable.h"

namespace {

// Built on the first call, so a Game given its own source never creates it; every Game without one
// shares this generator.
RandomSource& RuntimeRandom() {
    static CRuntimeRandom random;
    return random;
}

// What a side's win is recorded and announced as, by Side.
struct Win {
    Result result;
    const char* text;
};
// The rows must stay in the numeric order of Side, since DealTo uses the side as the index.
constexpr Win kWins[] = {
    //: A message box at the end of a game; the program ends after it.
    {ResultComputerWon, TRANSLATABLE("Game", "Computer has won")},
    //: A message box at the end of a game; the program ends after it.
    {ResultPlayerWon, TRANSLATABLE("Game", "You have won")},
};

}  // namespace

Game::Game(GameState& state, TableView& view, RandomSource* random)
    : m_state(state), m_view(view), m_random(random ? *random : RuntimeRandom()) {}

void Game::BuildDeck() {
    GameState& s = m_state;
    m_random.Seed();
    Card* card = s.m_deck.data();
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 0; rank < 9; ++rank, ++card) {
            // The shared pointers are stored, not copies of the text, because Beats and IsTrump
            // compare suits by pointer.
            card->rank = kRankTexts[rank];
            card->suit = kSuitTexts[suit];
            card->picture = m_view.LoadPicture(pictures::kCardPictures[suit][rank]);
        }
    }
    // Not Fisher-Yates: every step draws from all 36 positions. The cast
    // keeps j inside the deck whatever the source returns.
    for (int i = 0; i < kDeckSize; ++i) {
        // With a 32-bit unsigned, a draw of -1 becomes 4294967295 and gives j = 3, where a signed
        // remainder would give -1.
        const unsigned j = static_cast<unsigned>(m_random.Draw()) % kDeckSize;
        std::swap(s.m_deck[i], s.m_deck[j]);
    }
}

void Game::DealToComputer(std::uint8_t n) {
    DealTo(Side::Computer, n);
}

void Game::DealToPlayer(std::uint8_t n) {
    DealTo(Side::Player, n);
    m_view.EnableButton(controls::kScrollButton, m_state.m_playerCount > 6);
}

void Game::DealTo(Side side, std::uint8_t n) {
    GameState& s = m_state;
    const HandRef hand = HandOf(s, side);
    if (s.m_deckCount == 0 && hand.count == 0) {
        if (s.m_result != ResultAnnounced) {
            if (HandOf(s, Other(side)).count != 0) {
                s.m_result = kWins[static_cast<int>(side)].result;
                m_view.ShowMessage(kWins[static_cast<int>(side)].text);
            } else {
                s.m_result = ResultNoWinner;
                //: A message box at the end of a game: both hands ran out in one round.
                m_view.ShowMessage(TRANSLATABLE("Game", "No winner this time"));
            }
            s.m_result = ResultAnnounced;
        }
        m_view.CloseTable();
    }

    const std::uint8_t c = hand.count;
    const std::uint8_t d = s.m_deckCount;
    std::uint8_t k;
    if (d < n) {
        k = d;
        hand.count = c + d;
        s.m_deckCount = 0;
        m_view.ShowDeckPicture(s.m_emptyPicture);
        m_view.ShowTrumpPicture(s.m_emptyPicture);
    } else {
        k = n;
        s.m_deckCount = d - n;
        hand.count = c + n;
        if (s.m_deckCount == 1) m_view.ShowDeckPicture(s.m_emptyPicture);
        if (s.m_deckCount == 0) {
            m_view.ShowTrumpPicture(s.m_emptyPicture);
            m_view.ShowDeckPicture(s.m_emptyPicture);
        }
    }
    // A local copy: a store into the hand could otherwise be the empty
    // picture itself, and the compiler would read it anew for every slot.
    // Some thirty slots at every deal: unrolled, the loop costs half.
    const Picture empty = s.m_emptyPicture;
#pragma GCC unroll 6
    for (int i = c; i < kHandSlots; ++i)
        hand.cards[i].picture = empty;
    for (int j = 0; j < k; ++j)
        hand.cards[c + j] = s.m_deck[s.m_deckCount + j];
    if (k > 0) m_view.ShowDrawnCards(side, std::span<const Card>(&hand.cards[c], k));
}

void Game::StartNewGame() {
    GameState& s = m_state;
    ResetCounters(s);
    m_view.UpdateCounters();
    BuildDeck();
    // Taken after the shuffle; the card also stays in the deck, at the bottom, and so is dealt
    // last.
    s.m_trump = s.m_deck[0];
    m_view.ShowTrumpPicture(s.m_trump.picture);
    s.m_backPicture = m_view.LoadPicture(pictures::kMarbledBack);
    // Needed before the first deal, as DealTo marks unused hand slots with this picture.
    s.m_emptyPicture = m_view.LoadPicture(pictures::kFelt);
    m_view.ShowDeckPicture(s.m_backPicture);
    m_view.ClearTableImages();
    DealToComputer(6);
    DealToPlayer(6);
    m_view.ShowComputerHand();
    m_view.ShowPlayerHand();
    m_view.UpdateCounters();
    //: The hint line, about 150 x 63 pixels, wrapping: a new game, you lead.
    m_view.SetHint(TRANSLATABLE("Game", "Your move..."));
}

void Game::OnNewGame() {
    StartNewGame();
    // StartNewGame leaves OK and Take alone, so they could still be enabled from a game broken off
    // midway.
    m_view.EnableButton(controls::kOkButton, false);
    m_view.EnableButton(controls::kTakeButton, false);
    m_view.EnableButton(controls::kScrollButton, false);
}

void Game::Refill(Side side) {
    const std::uint8_t count = HandOf(m_state, side).count;
    // Keeps 6 - count from going below zero after a side has picked up the table.
    if (count >= 6) return;
    if (side == Side::Player) {
        DealToPlayer(6 - count);
    } else {
        DealToComputer(6 - count);
    }
}

void Game::CloseRound(Side leader) {
    GameState& s = m_state;
    s.m_trashCount += s.m_defenceCount;
    s.m_trashCount += s.m_attackCount;
    s.m_defenceCount = 0;
    s.m_attackCount = 0;
    m_view.ClearTableImages();
    // When the deck runs short the leader gets the cards first, and the other side draws what is
    // left.
    Refill(leader);
    Refill(Other(leader));
    m_view.ShowComputerHand();
    m_view.ShowPlayerHand();
}

void Game::EndPlayersRound() {
    m_view.EnableButton(controls::kOkButton, false);
    CloseRound(Side::Player);
    // Set before ComputerAttack, because EndAttack clears it again when the computer has nothing
    // to lead.
    m_state.m_playerDefends = 1;
    ComputerAttack();
}

void Game::LayCard(Side from, std::uint8_t slot, TableRow row) {
    GameState& s = m_state;
    const Card card = HandOf(s, from).cards[slot];
    if (row == TableRow::Attack) {
        s.m_attack[s.m_attackCount] = card;
        m_view.ShowLaidCard(from, row, s.m_attackCount, card);
        ++s.m_attackCount;
    } else {
        s.m_defence[s.m_defenceCount] = card;
        m_view.ShowLaidCard(from, row, s.m_defenceCount, card);
        ++s.m_defenceCount;
    }
    RemoveFromHand(s, from, slot);
}
