// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialog_layer/window_keys.h"

#include <QApplication>
#include <QWidget>

void PassKeysOn(QWidget* closed) {
    // Another window has them already.
    if (QApplication::activeWindow()) return;
    QWidget* next = QApplication::activeModalWidget();
    if (!next && closed->parentWidget()) next = closed->parentWidget()->window();
    if (next && next != closed && next->isVisible()) next->activateWindow();
}
