// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "res/dialogs/how_to_play_dialog.h"

#include "game/resource_ids.h"
#include "game/translatable.h"
#include "res/strings/strings.h"

namespace res {
namespace {

using namespace style;

// Describes a box with one long text above OK. The text has no scroll bar, so a longer kHowToPlay
// must still fit 286 x 196 units or the sizes here must grow.
constexpr ControlTemplate kControls[] = {
    ButtonControl(kIdOk, 125, 208, 50, 14, kDefaultButton | kTabStop, TRANSLATABLE("HowToPlayDialog", "OK")),
    TextControl(controls::kHowToPlayText, 7, 7, 286, 196, kNoPrefix, kHowToPlay),
};

}  // namespace

// 300 is the text's 286 plus 7 on either side.
constexpr DialogTemplate kHowToPlayDialog{
    TRANSLATABLE("HowToPlayDialog", "How to play"), 300, 229, 0, nullptr, kControls, "HowToPlayDialog",
};

}  // namespace res
