// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table/game_texts.h"

#include <QByteArray>
#include <QCoreApplication>

QString GameText(std::string_view text) {
    // The rules' texts are terminated, but a view may be handed any.
    const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
    return QCoreApplication::translate("Game", source.constData());
}

QString WrongMoveText(const Card& card, CardRole role) {
    //: A message box, on a card whose rank lies nowhere on the table. %1 is
    //: the card in its form for the wrong-move box as shown, and named alone
    //: as a screen reader hears it; the two read alike but in English.
    return QCoreApplication::translate("Game", "Wrong move %1").arg(CardName(card, role));
}
