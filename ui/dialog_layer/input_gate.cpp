// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialog_layer/input_gate.h"

#include <QApplication>
#include <QMetaObject>
#include <QWidget>

#include <utility>

// As Qt keeps the mouse and the keys from windows: a modal window blocks
// every window but itself and the windows it owns.
bool TakesInput(const QWidget* control) {
    if (!control || !control->isVisible() || !control->isEnabled())
        return false;
    const QWidget* modal = QApplication::activeModalWidget();
    for (const QWidget* owner = control->window(); modal && owner; owner = owner->parentWidget()) {
        if (owner == modal)
            return true;
    }
    return !modal;
}

bool PressSoon(QWidget* control, std::function<void()> click) {
    if (!TakesInput(control))
        return false;
    QMetaObject::invokeMethod(control, std::move(click), Qt::QueuedConnection);
    return true;
}
