// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "res/dialogs/about_dialog.h"

#include "game/resource_ids.h"
#include "game/translatable.h"

namespace res {
namespace {

using namespace style;

// Lays out a small fixed box as constant data: an icon on the left, a column of texts 12 units
// apart beside it, and OK at the upper right. The two link texts carry no translation mark, so the
// translation tools do not collect them.
constexpr ControlTemplate kControls[] = {
    IconControl(kNoId, 11, 17, 20, 20, 0, pictures::kWindowIcon),
    //: The About window's first line, the name and version: about 178 pixels.
    TextControl(kNoId, 40, 10, 119, 8, kNoPrefix, TRANSLATABLE("AboutDialog", "Tarvo game v.0.2")),
    //: The About window's second line: about 255 pixels.
    TextControl(kNoId, 40, 22, 170, 8, 0, TRANSLATABLE("AboutDialog", "A card game against the computer.")),
    //: The button that closes the About window: about 65 pixels.
    ButtonControl(kIdOk, 178, 7, 50, 14, kDefaultButton | kTabStop, TRANSLATABLE("AboutDialog", "OK")),
    TextControl(controls::kMailLink, 40, 34, 170, 8, 0, "mailto: tarvo@example.org"),
    TextControl(controls::kWebLink, 40, 46, 170, 8, 0, "https://tarvo.example.org/"),
};

}  // namespace

// The context here must equal the one in the marks, since the macro drops its own.
constexpr DialogTemplate kAboutDialog{
    //: The title of the About window.
    TRANSLATABLE("AboutDialog", "About Tarvo game"), 235, 66, 0, nullptr, kControls, "AboutDialog",
};

}  // namespace res
