// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/qt/menu_driver.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

// A menu closed at once is still made the active window once its queued
// activation arrives, so the events are let through first.
bool Activate(QWidget* window) {
    QCoreApplication::processEvents();
    if (window->isActiveWindow()) return true;
    window->activateWindow();
    // Activation arrives as an event, so the wait keeps the event loop turning until it does or
    // the time runs out.
    return QTest::qWaitFor([window] { return window->isActiveWindow(); });
}

void PressWithAlt(QWindow* window, Qt::Key key) {
    QTest::keyPress(window, Qt::Key_Alt);
    // A synthesised key carries only the modifiers passed with it; the Alt press before it does
    // not add AltModifier by itself.
    QTest::keyClick(window, key, Qt::AltModifier);
    QTest::keyRelease(window, Qt::Key_Alt, Qt::AltModifier);
}

bool ChooseMenuByKeys(QWidget* window, Qt::Key menu, Qt::Key item) {
    if (!Activate(window)) return false;
    PressWithAlt(window->windowHandle(), menu);
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; })) return false;
    // The open popup has a window of its own, and the item's key goes there. True afterwards means
    // the key was sent, not that an item acted on it.
    QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), item);
    return true;
}

bool ChooseMenuByMouse(QMenuBar* bar, QAction* item) {
    if (!item) return false;
    // An action can sit in several widgets, such as a tool bar as well as a menu; those that are
    // not menus are passed over and the first menu is used.
    for (QObject* holder : item->associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(holder);
        if (!menu) continue;
        // The menu's title on the bar is an action too, menuAction(), and its rectangle is already
        // in the bar's coordinates.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        if (!QTest::qWaitForWindowExposed(menu)) return false;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        return true;
    }
    return false;
}
