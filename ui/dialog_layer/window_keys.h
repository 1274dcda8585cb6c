// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the keys go once a window that had them has closed.
//
// Qt matches the menus' mnemonics and F1 only in the active window. With
// no window manager the X server sends the focus back to its root window
// when a window closes, so no window of the program was active any more:
// the table still took the keys the server hands to the window under the
// pointer (Escape), but no mnemonic and no F1 matched. The keys go on as a
// modal dialog's do when it ends: to the modal window now in front, else
// to the owner.

class QWidget;

// Call once closed has been hidden, if it was the active window then.
void PassKeysOn(QWidget* closed);
