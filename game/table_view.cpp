#include "table_view.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

#include "controls.h"

namespace {

bool IsRowSlot(int k) {
    return k >= 0 && k < kRowSlots;
}

// A count in decimal, without the cost of a format string.
class CounterText {
public:
    explicit CounterText(std::uint8_t count) {
        m_end = std::to_chars(m_digits, m_digits + sizeof m_digits, count).ptr;
    }
    std::string_view text() const { return {m_digits, static_cast<std::size_t>(m_end - m_digits)}; }

private:
    char m_digits[3];
    char* m_end;
};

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
    // swap, so they keep the order in which they came into the hand. Each
    // card's rank value and empty mark are worked out once and travel with
    // it, which gives the same swaps as testing the cards at every step.
    std::array<std::uint8_t, kHandSlots> value;
    std::array<bool, kHandSlots> empty;
    for (int i = 0; i < n; ++i) {
        value[i] = static_cast<std::uint8_t>(RankValue(s.m_playerHand[i].rank));
        empty[i] = s.m_playerHand[i].picture == s.m_emptyPicture;
    }
    for (std::uint8_t pass = 1; pass < n; ++pass) {
        for (std::uint8_t j = 0; j + 1 < n; ++j) {
            if (value[j] > value[j + 1] && !empty[j] && !empty[j + 1]) {
                std::swap(s.m_playerHand[j], s.m_playerHand[j + 1]);
                std::swap(value[j], value[j + 1]);
            }
        }
    }

    for (int k = 0; k < 6; ++k) {
        ShowPicture(controls::kPlayerPlaces[k], s.m_playerHand[s.m_handPage * 6 + k].picture);
    }
    UpdateCounters();
}

void TableView::UpdateCounters() {
    // The hand counters read as "%i" prints them, the deck and trash
    // counters as "%d" does; for counts these are the same digits.
    const CounterText computer(m_state.m_computerCount);
    const CounterText player(m_state.m_playerCount);
    ShowText(controls::kDeckCounter, CounterText(m_state.m_deckCount).text());
    ShowText(controls::kPlayerCounter, player.text());
    ShowText(controls::kComputerCounter, computer.text());
    ShowText(controls::kTrashCounter, CounterText(m_state.m_trashCount).text());
}

void TableView::SetHint(std::string_view text) {
    ShowText(controls::kHintLine, text);
}
