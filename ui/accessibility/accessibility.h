// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader is told of the program's windows, where Qt's own
// interfaces would tell it wrong or too little: the dialogs' buttons,
// menu items, picture places and windows, and the table's news notice.
// The windows know nothing of it; one call at start gives them all.

// Installs the interfaces of every window of the program, before Qt's
// own. Call once, after the application is made and before any window.
void InstallAccessibility();
