// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_names.h"

#include "game/card.h"

namespace {

constexpr int kStripedBack = 195;
constexpr int kMarbledBack = 196;
constexpr int kFelt = 197;

}  // namespace

QString PictureName(int number) {
    if (number == kStripedBack || number == kMarbledBack)
        return QStringLiteral("card back");
    if (number == kFelt)
        return QStringLiteral("empty place");
    for (const char* suit : kSuitTexts) {
        for (const char* rank : kRankTexts) {
            if (CardPictureNumber(rank, suit) == number)
                return QStringLiteral("%1 of %2").arg(QLatin1String(rank), QLatin1String(suit));
        }
    }
    return QStringLiteral("no picture");
}
