// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hand.h"
#include "tests/support/case_name.h"

namespace {

struct TableCase {
    const char* what;
    std::vector<std::string> attack;
    std::vector<std::string> defence;
};

class TableRanksTest : public ::testing::TestWithParam<TableCase> {};

// The ranks read once must answer as the table read card by card, for
// the shared texts, for copies of them and for texts that are no rank.
TEST_P(TableRanksTest, AnswerAsRankOnTable) {
    const TableCase& c = GetParam();
    // Texts from elsewhere than the shared ones, kept alive for the test.
    std::vector<std::string> texts(c.attack);
    texts.insert(texts.end(), c.defence.begin(), c.defence.end());
    GameState state{};
    const auto rankOf = [&](const std::string& text) -> const char* {
        for (const char* shared : kRankTexts) {
            if (text == std::string("=") + shared) return shared;
        }
        for (const std::string& own : texts) {
            if (own == text) return own.c_str();
        }
        return nullptr;
    };
    for (const std::string& text : c.attack)
        state.m_attack[state.m_attackCount++] = {rankOf(text), kSuitTexts[0], Picture{1}};
    for (const std::string& text : c.defence)
        state.m_defence[state.m_defenceCount++] = {rankOf(text), kSuitTexts[1], Picture{2}};

    std::vector<std::string> candidates{"", "5", "0", "1", "10 ", "joker", "x"};
    for (const char* shared : kRankTexts)
        candidates.emplace_back(shared);
    const unsigned ranks = TableRanks(state);
    for (const char* shared : kRankTexts) {
        const Card card{shared, kSuitTexts[2], Picture{3}};
        EXPECT_EQ(RankOnTable(state, ranks, card), RankOnTable(state, card))
            << c.what << ", shared " << shared;
    }
    for (const std::string& text : candidates) {
        const Card card{text.c_str(), kSuitTexts[2], Picture{3}};
        EXPECT_EQ(RankOnTable(state, ranks, card), RankOnTable(state, card))
            << c.what << ", copy \"" << text << '"';
    }
}

// "=10" is the shared text "10"; other entries are texts of their own.
INSTANTIATE_TEST_SUITE_P(Hand, TableRanksTest,
                         ::testing::Values(TableCase{"empty table", {}, {}},
                                           TableCase{
                                               "shared texts in both rows", {"=9", "=9", "=K"}, {"=J", "=A"}},
                                           TableCase{"copies of rank texts", {"10", "Q"}, {"6"}},
                                           TableCase{"a text that is no rank", {"=7", "joker"}, {"=8"}},
                                           TableCase{"only texts that are no rank", {"", "0"}, {"x"}}),
                         NamedByWhat{});

}  // namespace
