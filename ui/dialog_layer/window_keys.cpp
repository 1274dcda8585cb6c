// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialog_layer/window_keys.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "ui/dialog_layer/input_gate.h"

void PassKeysOn(QWidget* closed) {
    // Another window has them already; the closed one may still be told
    // active until the server's word that it is not arrives.
    if (const QWidget* active = QApplication::activeWindow(); active && active != closed) return;
    QWidget* next = QApplication::activeModalWidget();
    if (!next && closed->parentWidget()) next = closed->parentWidget()->window();
    if (next && next != closed && next->isVisible()) next->activateWindow();
}

void KeepKeysWithTheModalWindow() {
    static const bool kept = [] {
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
        return true;
    }();
    Q_UNUSED(kept);
}
