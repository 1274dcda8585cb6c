// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table/picture_names.h"

#include <QCoreApplication>

#include <cstring>

#include "game/card.h"
#include "game/resource_ids.h"
#include "ui/table/game_texts.h"

namespace {

// A speech engine reads a rank's letter as a letter, so a name says the
// rank in words; the numbers stay.
struct RankWord {
    const char* rank;
    const char* word;
};
constexpr RankWord kRankWords[] = {
    {"J", QT_TRANSLATE_NOOP("Cards", "Jack")},
    {"Q", QT_TRANSLATE_NOOP("Cards", "Queen")},
    {"K", QT_TRANSLATE_NOOP("Cards", "King")},
    {"A", QT_TRANSLATE_NOOP("Cards", "Ace")},
};

QString SpokenCardName(const char* rank, const char* suit) {
    for (const RankWord& word : kRankWords) {
        if (std::strcmp(rank, word.rank) == 0)
            return QCoreApplication::translate("Cards", "%1 of %2")
                .arg(QCoreApplication::translate("Cards", word.word), SuitText(suit));
    }
    return CardName(rank, suit);
}

}  // namespace

QString PictureName(int number) {
    if (number == pictures::kStripedBack || number == pictures::kMarbledBack)
        return QCoreApplication::translate("Cards", "card back");
    if (number == pictures::kFelt) return QCoreApplication::translate("Cards", "empty place");
    for (const char* suit : kSuitTexts) {
        for (const char* rank : kRankTexts) {
            if (CardPictureNumber(rank, suit) == number) return SpokenCardName(rank, suit);
        }
    }
    return QCoreApplication::translate("Cards", "no picture");
}
