// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// CNewsNotice: tells a screen reader a piece of news, whatever holds the
// focus. Screen readers present a notification as it appears; this one is
// no widget and takes no room on screen: its text is its accessible name,
// and it appears anew for each piece of news (its interface:
// ui/accessibility/notice_accessible.h). Qt 6.4 has no announcement of
// its own.
//
// It stands under the application, beside the windows rather than in
// one: a screen reader tells a notice inside a dialog with the whole
// dialog read before it.

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

class CNewsNotice : public QObject {
    Q_OBJECT

public:
    // Tells only while window is shown.
    explicit CNewsNotice(QWidget* window);

    void Tell(const QString& news);
    QString News() const { return m_news; }

private:
    QPointer<QWidget> m_window;
    QString m_news;
};
