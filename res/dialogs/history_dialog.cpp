// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "res/dialogs/history_dialog.h"

#include "game/resource_ids.h"
#include "game/translatable.h"

namespace res {
namespace {

using namespace style;

// Describes a box that is almost all one scrolling edit, with OK centred below it. OK stands first
// and so leads the tab order; the edit starts empty and is filled through its number.
constexpr ControlTemplate kControls[] = {
    //: The button that closes the change log: about 65 pixels.
    ButtonControl(kIdOk, 94, 149, 50, 14, kDefaultButton | kTabStop, TRANSLATABLE("HistoryDialog", "OK")),
    EditControl(controls::kChangeLogEdit, 7, 7, 225, 139,
                kMultiLine | kReadOnly | kVScroll | kHScroll | kBorder | kTabStop, ""),
};

}  // namespace

// The height is OK's lower edge, 149 + 14 = 163, plus a margin of 7.
constexpr DialogTemplate kHistoryDialog{
    //: The title of the window that shows the change log.
    TRANSLATABLE("HistoryDialog", "ChangeLog"), 239, 170, 0, nullptr, kControls, "HistoryDialog",
};

}  // namespace res
