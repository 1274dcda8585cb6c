// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>

class QAction;
class QMenuBar;
class QWidget;
class QWindow;

// Makes window the active window, which takes the keys, as a click into it
// would; false if it does not become active. Offscreen no window manager
// hands a window the focus back when a box over it closes.
bool Activate(QWidget* window);

// Alt held down around key, as a keyboard sends it.
void PressWithAlt(QWindow* window, Qt::Key key);

// By the mnemonics, as at the keyboard: Alt with the menu's letter, then
// the item's key (Escape closes the menu again). False if the window does
// not take the keys or no menu opens.
bool ChooseMenuByKeys(QWidget* window, Qt::Key menu, Qt::Key item);

// By mouse clicks on the bar's menu that holds item, then on item; false
// if no menu of the bar holds it.
bool ChooseMenuByMouse(QMenuBar* bar, QAction* item);
