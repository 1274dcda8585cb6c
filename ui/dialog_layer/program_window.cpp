// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialog_layer/program_window.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "ui/dialog_layer/input_gate.h"

namespace {

// An action's owner may delete it before the program ends.
std::vector<QPointer<QAction>>& Actions() {
    static std::vector<QPointer<QAction>> actions;
    return actions;
}

// Gives the keys a blocked window is given on to the modal window in front.
void KeepKeysWithTheModalWindow() {
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* focus) {
        if (!focus) return;
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto given = std::find_if(windows.begin(), windows.end(), [focus](const QWidget* window) {
            return window->windowHandle() == focus;
        });
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (given == windows.end() || !modal || modal == *given || TakesInput(*given)) return;
        // Once Qt is done making the clicked window the active one.
        QTimer::singleShot(0, modal, [modal] {
            if (modal && modal->isVisible()) modal->activateWindow();
        });
    });
}

}  // namespace

void AddWindowAction(QAction* action) {
    Actions().emplace_back(action);
}

namespace program_window {

void Join(QWidget* window) {
    static const bool watched = (KeepKeysWithTheModalWindow(), true);
    Q_UNUSED(watched);
    for (QAction* action : Actions()) {
        if (action) window->addAction(action);
    }
}

bool HasKeys(const QWidget* window) {
    return window->isActiveWindow();
}

void PassKeysOn(QWidget* closed) {
    // Another window has them already; the closed one may still be told
    // active until the server's word that it is not arrives.
    if (const QWidget* active = QApplication::activeWindow(); active && active != closed) return;
    QWidget* next = QApplication::activeModalWidget();
    if (!next && closed->parentWidget()) next = closed->parentWidget()->window();
    if (next && next != closed && next->isVisible()) next->activateWindow();
}

}  // namespace program_window
