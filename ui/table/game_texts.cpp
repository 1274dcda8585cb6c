// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table/game_texts.h"

#include <QByteArray>
#include <QCoreApplication>

#include <string>
#include <utility>

#include "game/card.h"
#include "game/messages.h"

namespace {

// The card a wrong-move message names, read back out of the English the
// rules wrote; nullptrs for any other text.
std::pair<const char*, const char*> WrongMoveCard(std::string_view text) {
    const std::string_view format = kWrongMoveMessage;
    const std::size_t rankAt = format.find("%1");
    const std::size_t suitAt = format.find("%2");
    const std::string before(format.substr(0, rankAt));
    const std::string between(format.substr(rankAt + 2, suitAt - rankAt - 2));
    const std::string after(format.substr(suitAt + 2));
    if (!text.starts_with(before)) return {};
    for (const char* rank : kRankTexts) {
        for (const char* suit : kSuitTexts) {
            if (text == before + rank + between + suit + after) return {rank, suit};
        }
    }
    return {};
}

}  // namespace

QString GameText(std::string_view text) {
    if (const auto [rank, suit] = WrongMoveCard(text); rank)
        return QCoreApplication::translate("Game", kWrongMoveMessage).arg(RankText(rank), SuitText(suit));
    // The rules' texts are terminated, but a view may be handed any.
    const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
    return QCoreApplication::translate("Game", source.constData());
}

QString RankText(const char* rank) {
    return QCoreApplication::translate("Cards", rank);
}

QString SuitText(const char* suit) {
    return QCoreApplication::translate("Cards", suit);
}

QString CardName(const char* rank, const char* suit) {
    //: A card's name, as in "7 of hearts": %1 is its rank, %2 its suit.
    return QCoreApplication::translate("Cards", "%1 of %2").arg(RankText(rank), SuitText(suit));
}
