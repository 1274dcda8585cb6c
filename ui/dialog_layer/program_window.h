// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// CProgramWindow: what every window of the program does, each dialog
// (CDialog) and each message box alike.
//
// - It holds the window actions (AddWindowAction). An application-wide
//   shortcut reaches only a window that holds its action and is not
//   blocked by a modal one, so a key meant for whatever window is in
//   front is an action added here.
// - Run modally (RunModal) it blocks its owner (the parent) and the
//   owner's owners only, as a modal dialog of the desktop does; a window
//   of the program that is none of these stays usable beside it.
// - Closing while it has the keys, or while they are on their way to it
//   after a click in it, it hands them on to the modal window now in
//   front, or to its owner. Qt matches the menus' mnemonics and F1
//   only in the active window, and with no window manager the X server
//   sends the focus back to its root window when a window closes: no
//   window of the program was active any more, and the table took only
//   the keys the server hands to the window under the pointer.
// - A window that a modal one blocks hands the keys it is given on to the
//   modal window in front. Qt 6.4's X platform asks for the server's
//   focus for any window clicked, one that a modal box blocks included,
//   and with no window manager to refuse it the blocked window got the
//   keys and dropped them all: the box never saw Return or Escape again.

#include <QWidget>

#include <type_traits>
#include <utility>

class QAction;

// For the windows made from now on.
void AddWindowAction(QAction* action);

// For CProgramWindow, whichever its class of window.
namespace program_window {
// Holds the window actions; the keys' watch is kept from the first call on.
void Join(QWidget* window);
bool HasKeys(const QWidget* window);
// Once closed has been hidden, if it had the keys then.
void PassKeysOn(QWidget* closed);
}  // namespace program_window

// Window is QDialog or a class derived from it.
template <class Window>
class CProgramWindow : public Window {
public:
    // As Window's own constructors; none of them copies.
    template <class... Args>
    requires std::is_constructible_v<Window, Args...>
    explicit CProgramWindow(Args&&... args) : Window(std::forward<Args>(args)...) {
        program_window::Join(this);
    }

    // Returns the result the run ended with.
    int RunModal() {
        this->setWindowModality(Qt::WindowModal);
        return this->exec();
    }

    void setVisible(bool visible) override {
        const bool hadKeys = !visible && program_window::HasKeys(this);
        Window::setVisible(visible);
        if (hadKeys) program_window::PassKeysOn(this);
    }
};
