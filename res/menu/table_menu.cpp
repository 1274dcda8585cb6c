// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "res/menu/table_menu.h"

#include "game/resource_ids.h"

namespace res {
namespace {

constexpr MenuItem kFileItems[] = {
    {"&New game", commands::kNewGame},
    {"E&xit", commands::kExit},
};

constexpr MenuItem kHelpItems[] = {
    {"&Rules", commands::kRules},
    {"&History", commands::kHistory},
    {"&About", commands::kAbout},
};

constexpr MenuPopup kPopups[] = {
    {"&File", kFileItems},
    {"&Help", kHelpItems},
};

}  // namespace

constexpr MenuTemplate kTableMenu{kPopups};

}  // namespace res
