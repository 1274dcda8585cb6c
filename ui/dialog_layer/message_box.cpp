// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialog_layer/message_box.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "ui/dialog_layer/window_actions.h"

void ShowMessageBox(QWidget* owner, const QString& text, MessageIcon icon) {
    QMessageBox box(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                    QCoreApplication::applicationName(), text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    HoldWindowActions(&box);
    box.exec();
}
