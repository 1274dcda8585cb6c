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

// Qt 6.4's X platform asks the server for the keys for a window pressed
// with the mouse, and hears a moment later that they went there. A window
// that the click closes (by its OK) may close before then, now and then on
// a busy machine: Qt still named the window before it active, so the keys
// were not handed on; and Qt destroys a closed dialog's native window, so
// it dropped the server's word that they had gone to it and told no one
// until it stopped waiting for them, past the next key. Seen in 6.4.2, no
// bug number known; on a later Qt the test
// GameAppTest::keysGoToTheBoxInFrontWhenHowToPlayCloses, run on an X
// server without this, tells whether it is still needed.
QPointer<QWindow>& KeysAskedFor() {
    static QPointer<QWindow> window;
    return window;
}

// Where Qt 6.4's X platform asks for the keys: at a press in a window that
// does not have them and takes them.
class CKeysAskedFor : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress && watched->isWindowType()) {
            auto* window = static_cast<QWindow*>(watched);
            if (window != QGuiApplication::focusWindow() && window->type() != Qt::Popup &&
                window->type() != Qt::ToolTip && !(window->flags() & Qt::WindowDoesNotAcceptFocus))
                KeysAskedFor() = window;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Follows where the keys go, and gives those a blocked window is given on
// to the modal window in front.
void WatchTheKeys() {
    qApp->installEventFilter(new CKeysAskedFor(qApp));
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* focus) {
        KeysAskedFor() = nullptr;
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
    static const bool watched = (WatchTheKeys(), true);
    Q_UNUSED(watched);
    for (QAction* action : Actions()) {
        if (action) window->addAction(action);
    }
}

bool HasKeys(const QWidget* window) {
    return window->isActiveWindow() || (KeysAskedFor() && KeysAskedFor() == window->windowHandle());
}

void PassKeysOn(QWidget* closed) {
    const bool askedFor = KeysAskedFor() && KeysAskedFor() == closed->windowHandle();
    if (askedFor) KeysAskedFor() = nullptr;
    // Another window has them already; the closed one may still be told
    // active until the server's word that it is not arrives. Keys on their
    // way to the closed one have left the window Qt still names active.
    if (const QWidget* active = QApplication::activeWindow(); active && active != closed && !askedFor) return;
    QWidget* next = QApplication::activeModalWidget();
    if (!next && closed->parentWidget()) next = closed->parentWidget()->window();
    if (next && next != closed && next->isVisible()) next->activateWindow();
}

}  // namespace program_window
