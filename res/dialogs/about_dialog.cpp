// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/about_dialog.h"

namespace res {
namespace {

using namespace style;

constexpr ControlTemplate kControls[] = {
    IconControl(kNoId, 11, 17, 20, 20, 0, 200),
    TextControl(kNoId, 40, 10, 119, 8, kNoPrefix, "Tarvo game v.0.2"),
    TextControl(kNoId, 40, 22, 170, 8, 0, "A card game against the computer."),
    ButtonControl(kIdOk, 178, 7, 50, 14, kDefaultButton | kTabStop, "OK"),
    TextControl(1036, 40, 34, 170, 8, 0, "mailto: tarvo@example.org"),
    TextControl(1037, 40, 46, 170, 8, 0, "https://tarvo.example.org/"),
};

}  // namespace

constexpr DialogTemplate kAboutDialog{
    "About Tarvo game", 235, 66, 0, nullptr, kControls,
};

}  // namespace res
