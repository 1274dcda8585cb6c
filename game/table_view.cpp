#include "table_view.h"

#include <cstdint>
#include <cstdio>
#include <utility>

#include "controls.h"

namespace {

bool IsRowSlot(int k) {
    return k >= 0 && k < kRowSlots;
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

void TableView::ClearTableImages() {
    for (int control : controls::kAttackPlaces) ShowPicture(control, m_state.m_emptyPicture);
    for (int control : controls::kDefencePlaces) ShowPicture(control, m_state.m_emptyPicture);
}

void TableView::ShowComputerHand() {
    for (int control : controls::kComputerPlaces) ShowPicture(control, m_state.m_emptyPicture);
    for (int k = 0; k < 6; ++k) {
        if (m_state.m_computerCount > k) ShowPicture(controls::kComputerPlaces[k], m_state.m_backPicture);
    }
    UpdateCounters();
}

void TableView::ShowPlayerHand() {
    GameState& s = m_state;
    const std::uint8_t n = s.m_playerCount;
    if (n <= 6) EnableButton(controls::kScrollButton, false);
    if (s.m_attackCount == 0) EnableButton(controls::kOkButton, false);

    // Full passes over the whole hand, no early stop: equal ranks never
    // swap, so they keep the order in which they came into the hand.
    for (std::uint8_t pass = 1; pass < n; ++pass) {
        for (std::uint8_t j = 0; j + 1 < n; ++j) {
            Card& a = s.m_playerHand[j];
            Card& b = s.m_playerHand[j + 1];
            if (RankHigher(a.rank, b.rank) && a.picture != s.m_emptyPicture &&
                b.picture != s.m_emptyPicture) {
                std::swap(a, b);
            }
        }
    }

    for (int k = 0; k < 6; ++k) {
        ShowPicture(controls::kPlayerPlaces[k], s.m_playerHand[s.m_handPage * 6 + k].picture);
    }
    UpdateCounters();
}

void TableView::UpdateCounters() {
    char computer[4];
    char player[4];
    char number[12];
    std::snprintf(computer, sizeof computer, "%i", m_state.m_computerCount);
    std::snprintf(player, sizeof player, "%i", m_state.m_playerCount);
    std::snprintf(number, sizeof number, "%d", m_state.m_deckCount);
    ShowText(controls::kDeckCounter, number);
    ShowText(controls::kPlayerCounter, player);
    ShowText(controls::kComputerCounter, computer);
    std::snprintf(number, sizeof number, "%d", m_state.m_trashCount);
    ShowText(controls::kTrashCounter, number);
}

void TableView::SetHint(std::string_view text) {
    ShowText(controls::kHintLine, text);
}
