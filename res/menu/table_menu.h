// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The menu bar of the table window, and its command numbers.

#include "menu/menu_template.h"

namespace commands {
inline constexpr int kNewGame = 32776;
inline constexpr int kExit = 32771;
inline constexpr int kRules = 32772;
inline constexpr int kHistory = 32775;
inline constexpr int kAbout = 32773;
}  // namespace commands

namespace res {
extern const MenuTemplate kTableMenu;
}  // namespace res
