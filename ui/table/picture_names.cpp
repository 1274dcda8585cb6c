// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table/picture_names.h"

#include "game/card.h"
#include "game/resource_ids.h"

QString PictureName(int number) {
    if (number == pictures::kStripedBack || number == pictures::kMarbledBack)
        return QStringLiteral("card back");
    if (number == pictures::kFelt)
        return QStringLiteral("empty place");
    for (const char* suit : kSuitTexts) {
        for (const char* rank : kRankTexts) {
            if (CardPictureNumber(rank, suit) == number)
                return QStringLiteral("%1 of %2").arg(QLatin1String(rank), QLatin1String(suit));
        }
    }
    return QStringLiteral("no picture");
}
