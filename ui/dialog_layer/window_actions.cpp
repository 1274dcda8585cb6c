// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialog_layer/window_actions.h"

#include <QAction>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace {

// An action's owner may delete it before the program ends.
std::vector<QPointer<QAction>>& Actions() {
    static std::vector<QPointer<QAction>> actions;
    return actions;
}

}  // namespace

void AddWindowAction(QAction* action) {
    Actions().emplace_back(action);
}

void HoldWindowActions(QWidget* window) {
    for (QAction* action : Actions()) {
        if (action) window->addAction(action);
    }
}
