// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table/place_descriptions.h"

#include <QCoreApplication>

#include <array>
#include <iterator>

#include "game/card.h"
#include "game/resource_ids.h"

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

const Row kEmptyRows[] = {
    //: A table place's name for a screen reader when no card lies there: %1 counts the attack
    //: cards from 1 at the left.
    {controls::kAttackPlaces, QT_TRANSLATE_NOOP("Places", "attack %1, no card")},
    //: A table place's name for a screen reader when no card lies there: %1 counts the defence
    //: cards, each on its attack card.
    {controls::kDefencePlaces, QT_TRANSLATE_NOOP("Places", "defence %1, no card")},
};

const Row kRows[] = {
    //: A place's description for a screen reader: %1 counts the places from 1 at the left.
    {controls::kComputerPlaces, QT_TRANSLATE_NOOP("Places", "computer's hand, place %1")},
    //: A place's description for a screen reader: %1 counts the places from 1 at the left.
    {controls::kPlayerPlaces, QT_TRANSLATE_NOOP("Places", "your hand, place %1")},
    //: A place's description for a screen reader: %1 counts the attack cards from 1 at the left.
    {controls::kAttackPlaces, QT_TRANSLATE_NOOP("Places", "table, attack %1")},
    //: A place's description for a screen reader: %1 counts the defence cards, each on its attack
    //: card.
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
    //: A place's description for a screen reader: the turned-up card.
    places.emplace_back(controls::kTrumpPlace, QCoreApplication::translate("Places", "trump card"));
    //: A place's description for a screen reader: the stack drawn from.
    places.emplace_back(controls::kDeckPlace, QCoreApplication::translate("Places", "deck"));
    //: A place's description for a screen reader: the beaten cards.
    places.emplace_back(controls::kTrashPicture, QCoreApplication::translate("Places", "trash"));
    // The counters show bare numbers; the words beside them lie apart.
    //: A counter's description for a screen reader, which reads its number.
    places.emplace_back(controls::kComputerCounter,
                        QCoreApplication::translate("Places", "cards in the computer's hand"));
    //: A counter's description for a screen reader, which reads its number.
    places.emplace_back(controls::kDeckCounter,
                        QCoreApplication::translate("Places", "cards left in the deck"));
    //: A counter's description for a screen reader, which reads its number.
    places.emplace_back(controls::kTrashCounter, QCoreApplication::translate("Places", "cards in the trash"));
    //: A counter's description for a screen reader, which reads its number.
    places.emplace_back(controls::kPlayerCounter,
                        QCoreApplication::translate("Places", "cards in your hand"));
    return places;
}

QString TrumpDescription(const char* suit) {
    // Whole, so that a language can name the suit as its sentence needs.
    static constexpr const char* kTrumps[] = {
        //: The trump place's description for a screen reader, all game long.
        QT_TRANSLATE_NOOP("Places", "trump card, hearts are trumps"),
        //: The trump place's description for a screen reader, all game long.
        QT_TRANSLATE_NOOP("Places", "trump card, diamonds are trumps"),
        //: The trump place's description for a screen reader, all game long.
        QT_TRANSLATE_NOOP("Places", "trump card, clubs are trumps"),
        //: The trump place's description for a screen reader, all game long.
        QT_TRANSLATE_NOOP("Places", "trump card, spades are trumps"),
    };
    for (std::size_t k = 0; k < std::size(kSuitTexts); ++k) {
        if (SameSuitText(suit, kSuitTexts[k])) return Translated(kTrumps[k]);
    }
    return Translated("trump card");
}

QString EmptyPlaceName(int control, const char* trumpSuit) {
    // No trump before the first deal.
    if (control == controls::kTrumpPlace) return trumpSuit ? TrumpDescription(trumpSuit) : QString();
    for (const Row& row : kEmptyRows) {
        for (std::size_t k = 0; k < row.places.size(); ++k) {
            if (row.places[k] == control) return Translated(row.words).arg(k + 1);
        }
    }
    return {};
}

QString HintName(const QString& hint) {
    static const QString kStops = QStringLiteral(".!?\u2026");
    if (hint.isEmpty() || kStops.contains(hint.back())) return hint;
    return hint + QLatin1Char('.');
}
