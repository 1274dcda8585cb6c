// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class CDialog;

// Creates dialog and shows it without a modal run, for tests that look at
// it from outside; false if it does not reach the screen.
bool ShowOnScreen(CDialog& dialog);
