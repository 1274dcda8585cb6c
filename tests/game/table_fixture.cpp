// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/game/table_fixture.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// Lays out chosen game states by card name and compares whole states. Arrange starts a real game,
// copies its deck into m_cards and then overwrites hands, rows and deck with cards found through
// Named, so Named finds cards only after Arrange has run. A card's name is its rank text plus the
// first letter of its suit: NameOf builds it, PictureOf takes it apart. An unknown suit or card
// throws std::invalid_argument, so a mistyped name ends the test.
const char* SuitNamed(char initial) {
    for (const char* suit : kSuitTexts) {
        if (suit[0] == initial) return suit;
    }
    throw std::invalid_argument("no such suit");
}

}  // namespace

std::string NameOf(const Card& card) {
    return std::string(card.rank) + card.suit[0];
}

std::vector<std::string> NamesOf(const Card* cards, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(NameOf(cards[i]));
    return names;
}

int PictureOf(std::string_view name) {
    // The last character is the suit and everything before it the rank, so "10s" splits into "10"
    // and 's'. The name must not be empty, as back() needs a character.
    const std::string rank(name.substr(0, name.size() - 1));
    return CardPictureNumber(rank.c_str(), SuitNamed(name.back()));
}

Card TableTest::Named(std::string_view name) const {
    for (const Card& card : m_cards) {
        if (NameOf(card) == name) return card;
    }
    throw std::invalid_argument("no such card: " + std::string(name));
}

void TableTest::Arrange(const Layout& layout) {
    game.StartNewGame();
    m_cards = state.m_deck;  // the counting stub leaves them in build order

    std::vector<std::string> used;
    // The count is a reference to the state's own counter, so it restarts at zero and grows with
    // each card placed.
    const auto place = [&](const std::vector<std::string>& names, Card* slots, std::uint8_t& count) {
        count = 0;
        for (const std::string& name : names) {
            slots[count++] = Named(name);
            used.push_back(name);
        }
    };
    place(layout.computer, state.m_computerHand.data(), state.m_computerCount);
    place(layout.player, state.m_playerHand.data(), state.m_playerCount);
    place(layout.attack, state.m_attack.data(), state.m_attackCount);
    place(layout.defence, state.m_defence.data(), state.m_defenceCount);

    std::vector<std::string> deck = layout.deck;
    // With trump 6h, nothing laid out and deckCount 24, the deck becomes 6h and then the first 23
    // other cards in build order. A trump already in a hand or row is not added again. If too few
    // cards are left, the deck is shorter: 13 cards in hand leave 23.
    if (deck.empty() && layout.deckCount > 0) {
        if (std::find(used.begin(), used.end(), layout.trump) == used.end()) deck.push_back(layout.trump);
        for (const Card& card : m_cards) {
            if (static_cast<int>(deck.size()) == layout.deckCount) break;
            const std::string name = NameOf(card);
            if (std::find(used.begin(), used.end(), name) == used.end() &&
                std::find(deck.begin(), deck.end(), name) == deck.end()) {
                deck.push_back(name);
            }
        }
    }
    place(deck, state.m_deck.data(), state.m_deckCount);

    // SameState compares the picture of every hand slot, so slots past the count must not keep
    // pictures of the dealt cards.
    for (int i = state.m_computerCount; i < kHandSlots; ++i)
        state.m_computerHand[i].picture = state.m_emptyPicture;
    for (int i = state.m_playerCount; i < kHandSlots; ++i)
        state.m_playerHand[i].picture = state.m_emptyPicture;
    state.m_trump = Named(layout.trump);
    // Cards placed nowhere count as trash: one card in hand and no deck give 35.
    state.m_trashCount = static_cast<std::uint8_t>(36 - used.size());
    state.m_playerDefends = layout.playerDefends;
    // Drops what starting the game logged, so a test sees only its own calls.
    view.ClearLog();
}

bool SameState(const GameState& a, const GameState& b) {
    const auto same = [](const Card& x, const Card& y) {
        return x.rank == y.rank && x.suit == y.suit && x.picture == y.picture;
    };
    const auto sameRow = [&](const Card* x, const Card* y, int count) {
        for (int i = 0; i < count; ++i) {
            if (!same(x[i], y[i])) return false;
        }
        return true;
    };
    // The counts must match first, because the row comparisons below use the count of a for both
    // states.
    if (a.m_playerDefends != b.m_playerDefends || a.m_computerCount != b.m_computerCount ||
        a.m_playerCount != b.m_playerCount || a.m_deckCount != b.m_deckCount ||
        a.m_handPage != b.m_handPage || a.m_trashCount != b.m_trashCount || a.m_result != b.m_result ||
        a.m_suitRemembered != b.m_suitRemembered || a.m_attackCount != b.m_attackCount ||
        a.m_defenceCount != b.m_defenceCount || a.m_backPicture != b.m_backPicture ||
        a.m_emptyPicture != b.m_emptyPicture || !same(a.m_trump, b.m_trump)) {
        return false;
    }
    // Both flags are equal here. The suit text matters only while the flag is set.
    if (a.m_suitRemembered && std::strcmp(a.m_rememberedSuit.data(), b.m_rememberedSuit.data()) != 0)
        return false;
    for (int i = 0; i < kHandSlots; ++i) {
        if (a.m_computerHand[i].picture != b.m_computerHand[i].picture ||
            a.m_playerHand[i].picture != b.m_playerHand[i].picture) {
            return false;
        }
    }
    return sameRow(a.m_deck.data(), b.m_deck.data(), a.m_deckCount) &&
           sameRow(a.m_computerHand.data(), b.m_computerHand.data(), a.m_computerCount) &&
           sameRow(a.m_playerHand.data(), b.m_playerHand.data(), a.m_playerCount) &&
           sameRow(a.m_attack.data(), b.m_attack.data(), a.m_attackCount) &&
           sameRow(a.m_defence.data(), b.m_defence.data(), a.m_defenceCount);
}
