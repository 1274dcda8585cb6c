// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A menu bar described as plain data: drop-down menus of items, each item
// a text (with & before its mnemonic) and the command number it sends to
// the window. CDialog (ui/dialog_layer/dialog.h) builds the bar from it.

#include <span>

namespace res {

struct MenuItem {
    const char* text;
    int command;
};

struct MenuPopup {
    const char* text;
    std::span<const MenuItem> items;
};

struct MenuTemplate {
    std::span<const MenuPopup> popups;
    // The context under which its texts, marked TRANSLATABLE with it, are
    // translated; nullptr: they are shown as written.
    const char* context = nullptr;
};

}  // namespace res
