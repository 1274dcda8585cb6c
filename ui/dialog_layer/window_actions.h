// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Actions that every window of the program holds: each dialog and each
// message box. An application-wide shortcut reaches only a window that
// holds its action and is not blocked by a modal one, so a key meant for
// whatever window is in front is an action added here.

class QAction;
class QWidget;

// For the windows made from now on.
void AddWindowAction(QAction* action);
void HoldWindowActions(QWidget* window);
