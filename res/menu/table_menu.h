// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The menu bar of the table window; its commands are numbered in
// game/resource_ids.h.

#include "res/menu/menu_template.h"

namespace res {
extern const MenuTemplate kTableMenu;
}  // namespace res
