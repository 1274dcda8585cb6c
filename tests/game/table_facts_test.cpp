// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The facts the rules tell a view agree with what they did to the game,
// over many games played half at random: each card laid is the card at
// its place in its row, taken from its side's hand; a take puts exactly
// the table's cards into the taker's hand; the cards drawn are the last of
// the drawer's hand; a wrong move names a card of the player's whose rank
// lies nowhere on the table; a refused defence card is the player's and
// does not beat the last attack card, which lies unbeaten. That the defaults show what the rules showed
// before is held by the other tests of the rules, through their log.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/hand.h"
#include "tests/game/table_fixture.h"
#include "tests/support/random_player.h"

namespace {

const char* SideName(Side side) {
    return side == Side::Computer ? "computer" : "player";
}

std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

class FactsView final : public HeadlessView {
public:
    using HeadlessView::HeadlessView;

    void ShowLaidCard(Side side, TableRow row, int k, const Card& card) override {
        ++m_laid;
        const bool attack = row == TableRow::Attack;
        const Card& there = attack ? m_state.m_attack[k] : m_state.m_defence[k];
        const int count = attack ? m_state.m_attackCount : m_state.m_defenceCount;
        if (k != count || NameOf(there) != NameOf(card))
            Fault("laid " + NameOf(card) + " at " + std::to_string(k));
        const HandRef hand = HandOf(m_state, side);
        const bool held = std::any_of(hand.cards.begin(), hand.cards.begin() + hand.count,
                                      [&](const Card& c) { return NameOf(c) == NameOf(card); });
        if (!held) Fault(NameOf(card) + " laid from the " + SideName(side) + "'s hand, which lacks it");
        m_table.push_back(NameOf(card));
        HeadlessView::ShowLaidCard(side, row, k, card);
    }

    void ShowTakenTable(Side taker) override {
        ++m_taken;
        const HandRef hand = HandOf(m_state, taker);
        const auto n = static_cast<int>(m_table.size());
        if (m_state.m_attackCount != 0 || m_state.m_defenceCount != 0 || hand.count < n) {
            Fault("a take that left the table");
        } else if (Sorted(NamesOf(hand.cards.data() + hand.count - n, n)) != Sorted(m_table)) {
            Fault(std::string("the ") + SideName(taker) + " took other cards than the table's");
        }
        m_table.clear();
        HeadlessView::ShowTakenTable(taker);
    }

    void ClearTableImages() override {
        // The table went to the trash, or a new game began.
        if (m_state.m_attackCount == 0) m_table.clear();
        HeadlessView::ClearTableImages();
    }

    void ShowDrawnCards(Side side, std::span<const Card> cards) override {
        ++m_drawn;
        const HandRef hand = HandOf(m_state, side);
        const auto n = static_cast<int>(cards.size());
        if (n == 0 || hand.count < n ||
            NamesOf(cards.data(), n) != NamesOf(hand.cards.data() + hand.count - n, n))
            Fault(std::string("the ") + SideName(side) + "'s drawn cards are not the last of its hand");
    }

    void ShowWrongMove(const Card& card) override {
        ++m_wrongMoves;
        const HandRef hand = HandOf(m_state, Side::Player);
        const bool held = std::any_of(hand.cards.begin(), hand.cards.begin() + hand.count,
                                      [&](const Card& c) { return NameOf(c) == NameOf(card); });
        if (!held || RankOnTable(m_state, card) || m_state.m_defenceCount == 0)
            Fault("a wrong move named " + NameOf(card));
        HeadlessView::ShowWrongMove(card);
    }

    void ShowRefusedDefence(const Card& card, const Card& attack) override {
        ++m_refused;
        const HandRef hand = HandOf(m_state, Side::Player);
        const bool held = std::any_of(hand.cards.begin(), hand.cards.begin() + hand.count,
                                      [&](const Card& c) { return NameOf(c) == NameOf(card); });
        const int unbeaten = m_state.m_attackCount - 1;
        if (!held || m_state.m_defenceCount != unbeaten || unbeaten < 0 ||
            NameOf(m_state.m_attack[unbeaten]) != NameOf(attack) || Beats(card, attack, m_state.m_trump))
            Fault("a refused defence named " + NameOf(card) + " on " + NameOf(attack));
        HeadlessView::ShowRefusedDefence(card, attack);
    }

    std::vector<std::string> m_faults;
    int m_laid = 0, m_taken = 0, m_drawn = 0, m_wrongMoves = 0, m_refused = 0;

private:
    void Fault(const std::string& what) {
        if (m_faults.size() < 20) m_faults.push_back(what);
    }

    std::vector<std::string> m_table;  // the cards laid since the table was last empty
};

TEST(TableFacts, AgreeWithWhatTheRulesDidOverManyGames) {
    GameState state{};
    FactsView view{state};
    PseudoRandom random(7);
    Game game{state, view, &random};
    SeededChoices choices(11);
    view.OpenTable();
    game.StartNewGame();
    for (int event = 0; event < 40000; ++event) {
        if (view.Closed()) {
            view.OpenTable();
            game.StartNewGame();
        }
        PlayRandomEvent(game, state, view, choices);
    }
    EXPECT_EQ(view.m_faults, std::vector<std::string>{});
    // Every fact was told, many times over.
    EXPECT_GT(view.m_laid, 500);
    EXPECT_GT(view.m_taken, 100);
    EXPECT_GT(view.m_drawn, 500);
    EXPECT_GT(view.m_wrongMoves, 100);
    EXPECT_GT(view.m_refused, 100);
}

}  // namespace
