// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialog_layer/message_box.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>

#include "ui/dialog_layer/window_actions.h"
#include "ui/dialog_layer/window_keys.h"

namespace {

// Hands the keys on when it closes, as every dialog does.
class CMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    void setVisible(bool visible) override {
        const bool hadKeys = !visible && isActiveWindow();
        QMessageBox::setVisible(visible);
        if (hadKeys) PassKeysOn(this);
    }
};

}  // namespace

void ShowMessageBox(QWidget* owner, const QString& text, MessageIcon icon, const QString& spoken) {
    CMessageBox box(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                    QCoreApplication::applicationName(), text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    if (!spoken.isEmpty()) {
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            label->setAccessibleName(spoken);
    }
    // Blocks its owner only, as the dialogs do.
    box.setWindowModality(Qt::WindowModal);
    HoldWindowActions(&box);
    box.exec();
}
