// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table/table_news.h"

void CTableNews::Begin(Action action) {
    m_action = action;
    m_playersCardDue = action == Action::HandCard;
    m_silent = false;
    m_sentences.clear();
}

void CTableNews::Silence() {
    m_silent = true;
    m_sentences.clear();
}

bool CTableNews::CardIsPlayers() {
    const bool players = m_playersCardDue;
    m_playersCardDue = false;
    return players;
}

void CTableNews::AttackShown(int k, const QString& card) {
    if (k < 0 || k >= static_cast<int>(m_attack.size())) return;
    m_attack[k] = card;
    m_attackCount = k + 1;
    if (CardIsPlayers()) return;
    if (k == 0) {
        //: %1 is a card's name, as in "7 of hearts".
        m_sentences.append(tr("The computer leads %1.").arg(card));
    } else {
        //: %1 is a card's name, as in "7 of hearts".
        m_sentences.append(tr("The computer adds %1.").arg(card));
    }
}

void CTableNews::DefenceShown(int k, const QString& card) {
    if (k < 0 || k >= static_cast<int>(m_attack.size())) return;
    m_defenceCount = k + 1;
    if (CardIsPlayers()) return;
    //: %1 is the card laid by the player, %2 the computer's card that beats it.
    m_sentences.append(tr("The computer beats %1 with %2.").arg(m_attack[k], card));
}

// A card left unbeaten when the table is cleared after the player's card
// is the computer's to take; after Take it was the player's, who knows.
void CTableNews::TableCleared() {
    if (m_action == Action::HandCard && m_attackCount > m_defenceCount)
        m_sentences.append(tr("The computer takes the cards."));
    m_attackCount = 0;
    m_defenceCount = 0;
}

// The trump card is shown at a new game; later only the felt, once drawn.
void CTableNews::TrumpShown(const QString& card) {
    if (m_action == Action::NewGame)
        //: %1 is the turned-up card's name, as in "7 of hearts".
        m_sentences.append(tr("The master card is %1.").arg(card));
}

void CTableNews::HintShown(const QString& hint) {
    m_sentences.append(hint);
}

QString CTableNews::Take() {
    const QString news = m_silent ? QString() : m_sentences.join(QLatin1Char(' '));
    m_sentences.clear();
    return news;
}
