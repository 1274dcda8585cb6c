// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table/picture_names.h"

#include <QCoreApplication>

#include "game/card.h"
#include "game/resource_ids.h"
#include "ui/table/game_texts.h"

QString PictureName(int number) {
    if (number == pictures::kStripedBack || number == pictures::kMarbledBack)
        return QCoreApplication::translate("Cards", "card back");
    if (number == pictures::kFelt)
        return QCoreApplication::translate("Cards", "empty place");
    for (const char* suit : kSuitTexts) {
        for (const char* rank : kRankTexts) {
            if (CardPictureNumber(rank, suit) == number)
                return CardName(rank, suit);
        }
    }
    return QCoreApplication::translate("Cards", "no picture");
}
