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
    if (side == Side::Player) {
        PlayersCardLaid(row, k, card);
        return;
    }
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

// The player hears the card laid too: a press that moved nothing else
// would say nothing of what left the hand.
void CTableNews::PlayersCardLaid(TableRow row, int k, const Card& card) {
    if (row == TableRow::Defence) {
        //: Told to a screen reader when you beat the computer's card. %1 is
        //: its card as the object, %2 yours after "with".
        m_sentences.append(
            tr("You beat %1 with %2.")
                .arg(CardName(m_attack[k], CardRole::Object), CardName(card, CardRole::AfterWith)));
        return;
    }
    const QString name = CardName(card, CardRole::Object);
    if (k == 0) {
        //: Told to a screen reader when you lead a round. %1 is the card as
        //: the object.
        m_sentences.append(tr("You lead %1.").arg(name));
    } else {
        //: Told to a screen reader when you add a card to your attack. %1
        //: is the card as the object.
        m_sentences.append(tr("You add %1.").arg(name));
    }
}

void CTableNews::CardsDrawn(Side side, std::span<const Card> cards) {
    // The deal of a new game is no draw: its hand is read from the table.
    if (side != Side::Player || cards.empty() || m_action == Action::NewGame) return;
    //: Told to a screen reader when you draw from the deck. %1 lists the
    //: cards drawn, each as the object, parted by commas.
    m_sentences.append(tr("You draw %1.").arg(Listed(cards, CardRole::Object)));
}

void CTableNews::DefenceRefused(const Card& card, const Card& attack) {
    //: Told to a screen reader, and only to it, when your card cannot beat
    //: the computer's: %1 is your card as the subject, %2 the computer's
    //: card as the object. The screen shows nothing.
    m_sentences.append(tr("The %1 does not beat the %2.")
                           .arg(CardName(card, CardRole::Alone), CardName(attack, CardRole::Object)));
}

void CTableNews::PageShown(int first, int last, int count, std::span<const Card> cards) {
    //: Told to a screen reader after Scroll: %1 and %2 count the cards now
    //: shown from 1 at the start of the hand, %3 is the whole hand, %4
    //: lists the cards shown, each named alone, parted by commas.
    m_sentences.append(
        tr("Cards %1 to %2 of %3: %4.").arg(first).arg(last).arg(count).arg(Listed(cards, CardRole::Alone)));
}

QString CTableNews::Listed(std::span<const Card> cards, CardRole role) {
    QStringList names;
    for (const Card& card : cards)
        names.append(CardName(card, role));
    return names.join(QStringLiteral(", "));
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
