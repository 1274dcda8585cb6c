// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/qt/opened_window.h"

#include <QMessageBox>

#include "ui/dialogs/about_dlg.h"
#include "ui/dialogs/history_dlg.h"

// Tries the casts in turn; qobject_cast also accepts subclasses, so the class name is given only
// when all three fail. window must not be null, as metaObject() is called through it.
QString WhatIs(QWidget* window) {
    if (auto* box = qobject_cast<QMessageBox*>(window)) return box->text();
    if (qobject_cast<CHistoryDlg*>(window)) return QStringLiteral("History");
    if (qobject_cast<CAboutDlg*>(window)) return QStringLiteral("About");
    return QStringLiteral("a window of class ") + QLatin1String(window->metaObject()->className());
}
