// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// CTableNews: what one action of the player made the table show, in
// sentences for a screen reader, which hears nothing of pictures and
// labels that change away from the focus. The window tells it what the
// display operations show while it handles the action; the news is the
// computer's answer (the card it beats with, that it takes the table, the
// card it leads or adds) and the hint line, in the order shown.
//
// Who laid a card is told by the action alone: a card from the hand is
// the first card laid in its action, and every other card is the
// computer's.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>

class CTableNews {
    Q_DECLARE_TR_FUNCTIONS(CTableNews)

public:
    enum class Action { HandCard, Ok, Take, NewGame, Other };

    // Starts the news of one action; what an earlier one left is dropped.
    void Begin(Action action);
    // card: the name of the card shown in attack or defence slot k.
    void AttackShown(int k, const QString& card);
    void DefenceShown(int k, const QString& card);
    void TableCleared();
    void TrumpShown(const QString& card);
    void HintShown(const QString& hint);
    // Nothing more is told until the next action: a message box has ended
    // this one (a refused move, or the result, after which the table closes).
    void Silence();
    // The sentences gathered since Begin or the last Take, one text; empty
    // when there is nothing to tell.
    QString Take();

private:
    bool CardIsPlayers();

    Action m_action = Action::Other;
    bool m_playersCardDue = false;
    bool m_silent = false;
    std::array<QString, 6> m_attack;
    int m_attackCount = 0;
    int m_defenceCount = 0;
    QStringList m_sentences;
};
