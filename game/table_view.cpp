// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table_view.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "controls.h"

namespace {

bool IsRowSlot(int k) {
    return k >= 0 && k < kRowSlots;
}

// Every count in decimal, worked out once: the counters are redrawn at
// almost every step of play.
struct CounterTexts {
    constexpr CounterTexts() {
        for (int count = 0; count < 256; ++count) {
            char* digits = text[count];
            int length = 0;
            if (count >= 100) digits[length++] = static_cast<char>('0' + count / 100);
            if (count >= 10) digits[length++] = static_cast<char>('0' + count / 10 % 10);
            digits[length++] = static_cast<char>('0' + count % 10);
            size[count] = length;
        }
    }
    std::string_view operator[](std::uint8_t count) const { return {text[count], size[count]}; }

    char text[256][3] = {};
    std::size_t size[256] = {};
};

constexpr CounterTexts kCounterTexts;

}  // namespace

void TableView::ShowAttackCard(int k, Picture picture) {
    if (IsRowSlot(k)) ShowPicture(controls::kAttackPlaces[k], picture);
}

void TableView::ShowDefenceCard(int k, Picture picture) {
    if (IsRowSlot(k)) ShowPicture(controls::kDefencePlaces[k], picture);
}

void TableView::ShowTrumpPicture(Picture picture) {
    ShowPicture(controls::kTrumpPlace, picture);
}

void TableView::ShowDeckPicture(Picture picture) {
    ShowPicture(controls::kDeckPlace, picture);
}

// The state is read into locals before the places are shown: showing
// changes no state, but the compiler cannot know that across a virtual call.

void TableView::ClearTableImages() {
    const Picture empty = m_state.m_emptyPicture;
    for (int control : controls::kAttackPlaces) ShowPicture(control, empty);
    for (int control : controls::kDefencePlaces) ShowPicture(control, empty);
}

void TableView::ShowComputerHand() {
    const Picture empty = m_state.m_emptyPicture;
    const Picture back = m_state.m_backPicture;
    const int backs = std::min<int>(m_state.m_computerCount, 6);
    for (int control : controls::kComputerPlaces) ShowPicture(control, empty);
    for (int k = 0; k < backs; ++k) ShowPicture(controls::kComputerPlaces[k], back);
    UpdateCounters();
}

void TableView::ShowPlayerHand() {
    GameState& s = m_state;
    const std::uint8_t n = s.m_playerCount;
    if (n <= 6) EnableButton(controls::kScrollButton, false);
    if (s.m_attackCount == 0) EnableButton(controls::kOkButton, false);

    // Passes over the whole hand that swap neighbours of higher and lower
    // rank: equal ranks never swap, so they keep the order in which they
    // came into the hand. Each card's rank value and empty mark are worked
    // out once and travel with it. A pass without a swap leaves the hand as
    // it is, and so would every pass after it: stopping there gives the
    // order the full n - 1 passes give, at a fraction of the work.
    std::array<std::uint8_t, kHandSlots> value;
    std::array<bool, kHandSlots> empty;
    for (int i = 0; i < n; ++i) {
        value[i] = static_cast<std::uint8_t>(RankValue(s.m_playerHand[i].rank));
        empty[i] = s.m_playerHand[i].picture == s.m_emptyPicture;
    }
    bool swapped = true;
    for (std::uint8_t pass = 1; pass < n && swapped; ++pass) {
        swapped = false;
        for (std::uint8_t j = 0; j + 1 < n; ++j) {
            if (value[j] > value[j + 1] && !empty[j] && !empty[j + 1]) {
                std::swap(s.m_playerHand[j], s.m_playerHand[j + 1]);
                std::swap(value[j], value[j + 1]);
                swapped = true;
            }
        }
    }

    const Card* const page = &s.m_playerHand[s.m_handPage * 6];
    for (int k = 0; k < 6; ++k) ShowPicture(controls::kPlayerPlaces[k], page[k].picture);
    UpdateCounters();
}

void TableView::UpdateCounters() {
    // The hand counters read as "%i" prints them, the deck and trash
    // counters as "%d" does; for counts these are the same digits.
    ShowText(controls::kDeckCounter, kCounterTexts[m_state.m_deckCount]);
    ShowText(controls::kPlayerCounter, kCounterTexts[m_state.m_playerCount]);
    ShowText(controls::kComputerCounter, kCounterTexts[m_state.m_computerCount]);
    ShowText(controls::kTrashCounter, kCounterTexts[m_state.m_trashCount]);
}

void TableView::SetHint(std::string_view text) {
    ShowText(controls::kHintLine, text);
}
