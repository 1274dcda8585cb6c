// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialog_layer/message_box.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>

#include "ui/dialog_layer/program_window.h"

void ShowMessageBox(QWidget* owner, const QString& text, MessageIcon icon, const QString& spoken) {
    CProgramWindow<QMessageBox> box(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                                    QCoreApplication::applicationName(), text, QMessageBox::Ok, owner);
    // QMessageBox's default, Qt::AutoText, would render text that looks like HTML as markup.
    box.setTextFormat(Qt::PlainText);
    if (!spoken.isEmpty()) {
        // Qt's internal object name for the text label; without a match the box still opens and
        // only the spoken wording is lost.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            label->setAccessibleName(spoken);
    }
    // The box lives on this stack frame, so the run has to block.
    box.RunModal();
}
