// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/qt/accessible_press.h"

#include <QAccessible>

// Asks for the press by name; true means only that it was asked for, since doAction reports
// nothing back.
bool PressAccessible(QAccessibleInterface* accessible) {
    QAccessibleActionInterface* actions = accessible ? accessible->actionInterface() : nullptr;
    if (!actions) return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}
