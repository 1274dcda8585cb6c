// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the keys go while a modal window is open, and once a window that
// had them has closed.
//
// Qt matches the menus' mnemonics and F1 only in the active window. With
// no window manager the X server sends the focus back to its root window
// when a window closes, so no window of the program was active any more:
// the table still took the keys the server hands to the window under the
// pointer (Escape), but no mnemonic and no F1 matched. The keys go on as a
// modal dialog's do when it ends: to the modal window now in front, else
// to the owner.
//
// Qt 6.4's X platform also asks for the server's focus for any window
// clicked, one that a modal box blocks included, and with no window
// manager to refuse it the blocked window got the keys and dropped them
// all: the box never saw Return or Escape again.

class QWidget;

// Call once closed has been hidden, if it was the active window then.
void PassKeysOn(QWidget* closed);

// From now on, a window that a modal one blocks hands the keys it is
// given on to the modal window in front. Once is enough; later calls do
// nothing.
void KeepKeysWithTheModalWindow();
