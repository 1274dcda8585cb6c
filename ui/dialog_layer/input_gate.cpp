// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialog_layer/input_gate.h"

#include <QApplication>
#include <QMetaObject>
#include <QWidget>

#include <utility>

namespace {

// The window that owns window, as a dialog or box is owned by its parent's.
const QWidget* Owner(const QWidget* window) {
    const QWidget* parent = window->parentWidget();
    return parent ? parent->window() : nullptr;
}

bool IsOrOwns(const QWidget* owner, const QWidget* window) {
    for (; window; window = Owner(window)) {
        if (window == owner) return true;
    }
    return false;
}

// As Qt keeps the mouse and the keys from a window: a modal window never
// blocks itself nor a window it owns. Modal to the application it blocks
// every other window; modal to its owner, the windows its owner and their
// owners are or own.
bool Blocks(const QWidget* modal, const QWidget* window) {
    if (IsOrOwns(modal, window)) return false;
    if (modal->windowModality() == Qt::ApplicationModal) return true;
    for (const QWidget* owner = Owner(modal); owner; owner = Owner(owner)) {
        if (IsOrOwns(owner, window)) return true;
    }
    return false;
}

}  // namespace

bool TakesInput(const QWidget* control) {
    if (!control || !control->isVisible() || !control->isEnabled()) return false;
    const QWidget* window = control->window();
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other->isVisible() && other->isModal() && Blocks(other, window)) return false;
    }
    return true;
}

bool PressSoon(QWidget* control, std::function<void()> click) {
    if (!TakesInput(control)) return false;
    QMetaObject::invokeMethod(control, std::move(click), Qt::QueuedConnection);
    return true;
}
