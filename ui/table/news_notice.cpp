// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table/news_notice.h"

#include <QAccessible>
#include <QWidget>

CNewsNotice::CNewsNotice(QWidget* window) : QObject(window), m_window(window) {}

void CNewsNotice::Tell(const QString& news) {
    // News that comes while the window is hidden is dropped, not queued.
    if (news.isEmpty() || !m_window || !m_window->isVisible()) return;
    // Stored before the event goes out, as handling it may already ask for the name.
    m_news = news;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
