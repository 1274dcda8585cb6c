// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/table_view.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/arguments.h"
#include "game/hand.h"
#include "game/messages.h"
#include "game/resource_ids.h"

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

// The order that passes over the whole hand give, each swapping neighbours
// of higher and lower rank unless one of them is empty. No such swap moves
// an empty slot or lets a card cross one, and equal ranks never swap, so
// the passes sort each run of cards between empty slots by rank and keep
// equal ranks in the order they came in. That is the one order a stable
// sort of each run gives; insertion gives it in one pass over a hand that
// is sorted but for the cards just added.
void SortByRank(Hand& hand, std::uint8_t n, Picture empty) {
    std::array<std::uint8_t, kHandSlots> value;
    int run = 0;  // the first slot of the run that slot i ends
    for (int i = 0; i < n; ++i) {
        if (hand[i].picture == empty) {
            run = i + 1;
            continue;
        }
        const auto v = static_cast<std::uint8_t>(RankValue(hand[i].rank));
        value[i] = v;
        if (i == run || value[i - 1] <= v) continue;
        const Card card = hand[i];
        int j = i;
        for (; j > run && value[j - 1] > v; --j) {
            hand[j] = hand[j - 1];
            value[j] = value[j - 1];
        }
        hand[j] = card;
        value[j] = v;
    }
}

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
// The loops over the places are unrolled: they run at almost every event,
// and unrolled each call takes its control as a constant.

void TableView::ClearTableImages() {
    const Picture empty = m_state.m_emptyPicture;
#pragma GCC unroll 6
    for (int control : controls::kAttackPlaces)
        ShowPicture(control, empty);
#pragma GCC unroll 6
    for (int control : controls::kDefencePlaces)
        ShowPicture(control, empty);
}

void TableView::ShowComputerHand() {
    const Picture empty = m_state.m_emptyPicture;
    const Picture back = m_state.m_backPicture;
    const int backs = std::min<int>(m_state.m_computerCount, 6);
#pragma GCC unroll 6
    for (int control : controls::kComputerPlaces)
        ShowPicture(control, empty);
#pragma GCC unroll 6
    for (int k = 0; k < backs; ++k)
        ShowPicture(controls::kComputerPlaces[k], back);
    UpdateCounters();
}

void TableView::ShowPlayerHand() {
    GameState& s = m_state;
    const std::uint8_t n = s.m_playerCount;
    if (n <= 6) EnableButton(controls::kScrollButton, false);
    if (s.m_attackCount == 0) EnableButton(controls::kOkButton, false);

    SortByRank(s.m_playerHand, n, s.m_emptyPicture);

    const Card* const page = &s.m_playerHand[s.m_handPage * 6];
#pragma GCC unroll 6
    for (int k = 0; k < 6; ++k)
        ShowPicture(controls::kPlayerPlaces[k], page[k].picture);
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

void TableView::ShowLaidCard(Side, TableRow row, int k, const Card& card) {
    if (row == TableRow::Attack) {
        ShowAttackCard(k, card.picture);
    } else {
        ShowDefenceCard(k, card.picture);
    }
}

void TableView::ShowTakenTable(Side) {
    ClearTableImages();
}

void TableView::ShowDrawnCards(Side, std::span<const Card>) {}

void TableView::ShowRefusedDefence(const Card&, const Card&) {}

void TableView::ShowWrongMove(const Card& card) {
    char message[100];
    ShowMessage(PutArguments(message, kWrongMoveMessage, {card.rank, card.suit}));
}
