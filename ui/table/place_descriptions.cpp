// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table/place_descriptions.h"

#include <QCoreApplication>

#include <array>

#include "game/resource_ids.h"
#include "ui/table/game_texts.h"

namespace {

// Pairs the ids of the table's places and counters with translated descriptions. PlaceDescriptions
// expands each row of kRows into numbered entries and then adds the single places and the
// counters, while TrumpDescription words the trump place once its suit is known. The rows hold
// English source text, which is looked up at each call and so follows the translation installed
// then.
struct Row {
    const std::array<int, 6>& places;
    const char* words;
};

const Row kRows[] = {
    {controls::kComputerPlaces, QT_TRANSLATE_NOOP("Places", "computer's hand, place %1")},
    {controls::kPlayerPlaces, QT_TRANSLATE_NOOP("Places", "your hand, place %1")},
    {controls::kAttackPlaces, QT_TRANSLATE_NOOP("Places", "table, attack %1")},
    {controls::kDefencePlaces, QT_TRANSLATE_NOOP("Places", "table, defence %1")},
};

// The lookup gets a variable, which lupdate cannot collect: a text passed here must be marked with
// QT_TRANSLATE_NOOP in this same context.
QString Translated(const char* text) {
    return QCoreApplication::translate("Places", text);
}

}  // namespace

// Four rows of six, three single places and four counters give 31 entries.
std::vector<std::pair<int, QString>> PlaceDescriptions() {
    std::vector<std::pair<int, QString>> places;
    for (const Row& row : kRows) {
        // The index starts at 0 and the spoken number at 1: places[2] of the player's row becomes
        // "your hand, place 3".
        for (std::size_t k = 0; k < row.places.size(); ++k)
            places.emplace_back(row.places[k], Translated(row.words).arg(k + 1));
    }
    places.emplace_back(controls::kTrumpPlace, QCoreApplication::translate("Places", "trump card"));
    places.emplace_back(controls::kDeckPlace, QCoreApplication::translate("Places", "deck"));
    places.emplace_back(controls::kTrashPicture, QCoreApplication::translate("Places", "trash"));
    // The counters show bare numbers; the words beside them lie apart.
    places.emplace_back(controls::kComputerCounter,
                        QCoreApplication::translate("Places", "cards in the computer's hand"));
    places.emplace_back(controls::kDeckCounter,
                        QCoreApplication::translate("Places", "cards left in the deck"));
    places.emplace_back(controls::kTrashCounter, QCoreApplication::translate("Places", "cards in the trash"));
    places.emplace_back(controls::kPlayerCounter,
                        QCoreApplication::translate("Places", "cards in your hand"));
    return places;
}

// suit is the English source text; SuitText translates it before it goes into the sentence.
QString TrumpDescription(const char* suit) {
    //: The trump place's description: %1 is the suit of trumps, as in "hearts".
    return QCoreApplication::translate("Places", "trump card, %1 are trumps").arg(SuitText(suit));
}
