// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "res/menu/table_menu.h"

#include "game/resource_ids.h"
#include "game/translatable.h"

namespace res {
namespace {

// Builds the menu bar as constant tables that point to one another: items, then drop-downs, then
// the bar.
constexpr MenuItem kFileItems[] = {
    {TRANSLATABLE("TableMenu", "&New game"), commands::kNewGame},
    {TRANSLATABLE("TableMenu", "E&xit"), commands::kExit},
};

// The letters after & differ within a menu, so each picks one item.
constexpr MenuItem kHelpItems[] = {
    {TRANSLATABLE("TableMenu", "&Rules"), commands::kRules},
    {TRANSLATABLE("TableMenu", "&History"), commands::kHistory},
    {TRANSLATABLE("TableMenu", "&About"), commands::kAbout},
};

// The spans only point at the item arrays, which therefore need static storage.
constexpr MenuPopup kPopups[] = {
    {TRANSLATABLE("TableMenu", "&File"), kFileItems},
    {TRANSLATABLE("TableMenu", "&Help"), kHelpItems},
};

}  // namespace

// The extern declaration in the header gives this constant external linkage; constexpr alone would
// keep it local.
constexpr MenuTemplate kTableMenu{kPopups, "TableMenu"};

}  // namespace res
