// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table/counter_words.h"

#include <QCoreApplication>

#include "game/resource_ids.h"

namespace {

// Room at the window's font, which the fit test holds every count to.
constexpr CounterWord kWords[] = {
    //: Above the count of the computer's cards, with the count: "Computer has
    //: / 6 / cards"; agrees with the count. About 66 pixels.
    {&GameState::m_computerCount,
     controls::kComputerCounterLabel,
     {QT_TRANSLATE_N_NOOP("TableDialog", "Computer has"), nullptr}},
    //: Under the count of the computer's cards, agreeing with it and with the
    //: label above ("Komputer ma / 1 / kartę"). About 27 pixels, five letters.
    {&GameState::m_computerCount, controls::kComputerCounterWord,
     QT_TRANSLATE_N_NOOP3("TableDialog", "cards", "under the computer's count")},
    //: Above the count of your cards, with the count: "You have / 6 /
    //: cards"; agrees with the count. About 48 pixels.
    {&GameState::m_playerCount,
     controls::kPlayerCounterLabel,
     {QT_TRANSLATE_N_NOOP("TableDialog", "You have"), nullptr}},
    //: Under the count of your cards, agreeing with it and with the label
    //: above ("Masz / 1 / kartę"). About 27 pixels, five letters.
    {&GameState::m_playerCount, controls::kPlayerCounterWord,
     QT_TRANSLATE_N_NOOP3("TableDialog", "cards", "under your count")},
    //: After the count of the deck, agreeing with it: "24 cards left in
    //: deck". About 82 pixels.
    {&GameState::m_deckCount,
     controls::kDeckCounterWord,
     {QT_TRANSLATE_N_NOOP("TableDialog", "cards left in deck"), nullptr}},
    //: After the count of the trash, agreeing with it: "12 cards in trash".
    //: About 67 pixels.
    {&GameState::m_trashCount,
     controls::kTrashCounterWord,
     {QT_TRANSLATE_N_NOOP("TableDialog", "cards in trash"), nullptr}},
};

}  // namespace

std::span<const CounterWord> CounterWords() {
    return kWords;
}

QString CounterWordText(const CounterWord& word, int count) {
    return QCoreApplication::translate("TableDialog", word.text.source, word.text.disambiguation, count);
}
