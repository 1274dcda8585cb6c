// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Input as the window system delivers it, to the window that has the keys
// or, for a click, to the window under the pointer.
// Under X (QT_QPA_PLATFORM=xcb) keys are typed on the server's own keyboard
// (XTEST) and the close box is the window manager's request to close, so
// they pass the server's focus and the menus' grabs. Offscreen they go to
// Qt's focus window, or to fallback when no shown window has the focus,
// as X hands a key to the window under the pointer once the focus has
// reverted to the root window.
//
// Typing returns at once under X: wait for what the key does.

#include <QPoint>
#include <Qt>

#include <xcb/xcb.h>

class QWidget;

class WindowSystem {
public:
    explicit WindowSystem(QWidget* fallback);
    ~WindowSystem();
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    void Type(Qt::Key key);
    // Alt held down around key, as a menu's mnemonic.
    void TypeWithAlt(Qt::Key key);
    void PressCloseBox(QWidget* window);
    // A left click at point of control: under X the pointer moves there
    // and the server's own button clicks, as a screen reader's click does.
    void Click(QWidget* control, QPoint point);

private:
    void Press(Qt::Key key, bool down);
    void Sent();

    QWidget* m_fallback;
    xcb_connection_t* m_x = nullptr;  // offscreen: none
    xcb_connection_t* m_qt = nullptr;
};
