// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class CDialog;

// Runs dialog modally and calls script once the window is on screen;
// returns the result of the run. Should script leave the window open, it
// is ended with -1, so a failing test does not hang.
int RunModal(CDialog& dialog, const std::function<void()>& script);
