// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// CTableNews: what one action of the player made the table show, in
// sentences for a screen reader, which hears nothing of pictures and
// labels that change away from the focus. The window tells it the facts
// the rules tell the window while it handles the action; the news is the
// computer's answer (the card it beats with, that it takes the table, the
// card it leads or adds), what the player's own action did (the card laid,
// the cards drawn, the cards a page of the hand shows, a card that does
// not beat) and the hint line, in the order shown. Each sentence is
// translated whole, with each card named in its role.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <span>

#include "game/card.h"
#include "game/side.h"
#include "ui/table/card_names.h"

class CTableNews {
    Q_DECLARE_TR_FUNCTIONS(CTableNews)

public:
    enum class Action { HandCard, Ok, Take, NewGame, Other };

    // Starts the news of one action; what an earlier one left is dropped.
    void Begin(Action action);
    // card was laid from side's hand into place k of row.
    void CardLaid(Side side, TableRow row, int k, const Card& card);
    void TableTaken(Side taker);
    void CardsDrawn(Side side, std::span<const Card> cards);
    void DefenceRefused(const Card& card, const Card& attack);
    // Scroll showed cards first to last (counted from 1) of a hand of count.
    void PageShown(int first, int last, int count, std::span<const Card> cards);
    void TrumpShown(const Card& trump);
    void HintShown(const QString& hint);
    // Nothing more is told until the next action: a message box has ended
    // this one (a refused move, or the result, after which the table closes).
    void Silence();
    // The sentences gathered since Begin or the last Take, one text; empty
    // when there is nothing to tell.
    QString Take();

private:
    void PlayersCardLaid(TableRow row, int k, const Card& card);
    static QString Listed(std::span<const Card> cards, CardRole role);

    Action m_action = Action::Other;
    bool m_silent = false;
    std::array<Card, 6> m_attack{};
    QStringList m_sentences;
};
