// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table/picture_names.h"

#include <QCoreApplication>

#include "game/resource_ids.h"
#include "ui/table/card_names.h"

QString PictureName(int number) {
    if (number == pictures::kStripedBack || number == pictures::kMarbledBack)
        //: A place's name for a screen reader: it shows the back of a card.
        return QCoreApplication::translate("Cards", "card back");
    //: A place's name for a screen reader: it shows the felt, no card.
    if (number == pictures::kFelt) return QCoreApplication::translate("Cards", "empty place");
    if (QString card = CardName(number, CardRole::Alone); !card.isEmpty()) return card;
    //: A place's name for a screen reader when it shows nothing the game knows.
    return QCoreApplication::translate("Cards", "no picture");
}
