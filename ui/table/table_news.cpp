// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table/table_news.h"

#include "ui/table/card_names.h"

void CTableNews::Begin(Action action) {
    m_action = action;
    m_silent = false;
    m_sentences.clear();
}

void CTableNews::Silence() {
    m_silent = true;
    m_sentences.clear();
}

void CTableNews::CardLaid(Side side, TableRow row, int k, const Card& card) {
    if (k < 0 || k >= static_cast<int>(m_attack.size())) return;
    if (row == TableRow::Attack) m_attack[k] = card;
    if (side != Side::Computer) return;
    if (row == TableRow::Defence) {
        //: Told to a screen reader when the computer beats your card. %1 is
        //: your card as the object, %2 the computer's card after "with".
        m_sentences.append(
            tr("The computer beats %1 with %2.")
                .arg(CardName(m_attack[k], CardRole::Object), CardName(card, CardRole::AfterWith)));
        return;
    }
    const QString name = CardName(card, CardRole::Object);
    if (k == 0) {
        //: Told to a screen reader when the computer leads a round. %1 is the
        //: card as the object.
        m_sentences.append(tr("The computer leads %1.").arg(name));
    } else {
        //: Told to a screen reader when the computer adds a card to its
        //: attack. %1 is the card as the object.
        m_sentences.append(tr("The computer adds %1.").arg(name));
    }
}

void CTableNews::TableTaken(Side taker) {
    //: Told to a screen reader when the computer cannot beat your card and
    //: picks up every card on the table.
    if (taker == Side::Computer) m_sentences.append(tr("The computer takes the cards."));
}

// The trump card is shown at a new game; later only the felt, once drawn.
void CTableNews::TrumpShown(const Card& trump) {
    if (m_action == Action::NewGame)
        //: Told to a screen reader at a new game. %1 is the turned-up card,
        //: named alone (as the subject).
        m_sentences.append(tr("The master card is %1.").arg(CardName(trump, CardRole::Alone)));
}

void CTableNews::HintShown(const QString& hint) {
    m_sentences.append(hint);
}

QString CTableNews::Take() {
    const QString news = m_silent ? QString() : m_sentences.join(QLatin1Char(' '));
    m_sentences.clear();
    return news;
}
