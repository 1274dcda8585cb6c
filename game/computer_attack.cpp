// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstring>

#include "game/game.h"
#include "game/hand.h"
#include "game/resource_ids.h"
#include "game/translatable.h"

void Game::ComputerAttack() {
    GameState& s = m_state;
    m_view.EnableButton(controls::kTakeButton, true);
    m_view.EnableButton(controls::kOkButton, false);
    if (s.m_computerCount == 0 || s.m_playerCount == 0) {
        //: The hint line, about 150 x 63 pixels, wrapping: a hand is empty, so the round ends and
        //: you lead.
        EndAttack(TRANSLATABLE("Game", "No more cards on hands"));
        return;
    }
    const std::uint8_t choice = s.m_attackCount == 0 ? ChooseLead() : ChooseAddedCard();
    if (choice == kNoCard) {
        //: The hint line, about 150 x 63 pixels, wrapping: the computer can add no card; your cards
        //: beat it, and you lead.
        EndAttack(TRANSLATABLE("Game", "Fine, your move now"));
        return;
    }
    LayCard(Side::Computer, choice, TableRow::Attack);
    m_view.ShowComputerHand();
    //: The hint line, about 150 x 63 pixels, wrapping: the computer has laid a card for you to
    //: beat.
    m_view.SetHint(TRANSLATABLE("Game", "Try to beat this..."));
}

std::uint8_t Game::ChooseLead() {
    GameState& s = m_state;
    std::uint8_t choice = kNoCard;

    // A low card of the suit the player has just failed to beat.
    if (s.m_suitRemembered) {
        // The rank first: it is told by the text's address, the suit
        // letter by letter.
        choice = LowestRankChoice(s, [&](const Card& card) {
            return RankHigher(SharedRank("Q"), card.rank) &&
                   std::strstr(card.suit, s.m_rememberedSuit.data()) != nullptr;
        });
    }
    s.m_suitRemembered = 0;
    if (choice != kNoCard) return choice;

    // A low rank held two or more times; trumps count only once the deck is gone.
    const auto eligible = [&](const Card& card) { return !IsTrump(card) || s.m_deckCount == 0; };
    // Counted for every rank value without a test, as the hand's order is
    // no pattern a jump could learn; only 6 (1) up to 10 (5) are read.
    std::uint8_t counts[10] = {};
    for (std::uint8_t i = 0; i < s.m_computerCount; ++i) {
        const Card& card = s.m_computerHand[i];
        counts[RankValue(card.rank)] += eligible(card);
    }
    int best = 1;
    for (int value = 2; value <= 5; ++value) {
        if (counts[value] > counts[best]) best = value;
    }
    if (counts[best] > 1) {
        for (std::uint8_t i = 0; i < s.m_computerCount; ++i) {
            const Card& card = s.m_computerHand[i];
            if (eligible(card) && RankValue(card.rank) == best) return i;
        }
    }

    choice = LowestRankChoice(s, [&](const Card& card) { return !IsTrump(card); });
    if (choice != kNoCard) return choice;
    return LowestRankChoice(s, [&](const Card& card) { return IsTrump(card); });
}

std::uint8_t Game::ChooseAddedCard() {
    GameState& s = m_state;
    s.m_suitRemembered = 0;
    if (s.m_attackCount >= kRowSlots) return kNoCard;
    const unsigned ranks = TableRanks(s);
    return LowestRankChoice(s, [&](const Card& card) {
        return (!IsTrump(card) || s.m_deckCount == 0) && RankOnTable(s, ranks, card);
    });
}

void Game::EndAttack(const char* hint) {
    GameState& s = m_state;
    m_view.EnableButton(controls::kTakeButton, false);
    s.m_playerDefends = 0;
    // A hand was empty on an empty table: a refill has just ended the game.
    if (s.m_attackCount == 0) return;
    CloseRound(Side::Computer);
    m_view.SetHint(hint);
}
