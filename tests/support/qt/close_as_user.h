// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// The ways a user ends a message box or a dialog; every input goes through
// the window, as the window system delivers it.
enum class CloseBy { OkButton, Enter, Escape, CloseBox };

void CloseAsUser(QWidget* window, CloseBy way);
