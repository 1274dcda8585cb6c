// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "res/dialogs/how_to_play_dialog.h"

#include "game/resource_ids.h"
#include "game/translatable.h"
#include "res/strings/strings.h"

namespace res {
namespace {

using namespace style;

constexpr ControlTemplate kControls[] = {
    //: The button that closes How to play: about 65 pixels.
    ButtonControl(kIdOk, 125, 208, 50, 14, kDefaultButton | kTabStop, TRANSLATABLE("HowToPlayDialog", "OK")),
    TextControl(controls::kHowToPlayText, 7, 7, 286, 196, kNoPrefix | kParagraphs, kHowToPlay),
};

}  // namespace

// 300 is the text's 286 plus 7 on either side.
constexpr DialogTemplate kHowToPlayDialog{
    //: The title of the How to play window.
    TRANSLATABLE("HowToPlayDialog", "How to play"), 300, 229, 0, nullptr, kControls, "HowToPlayDialog",
};

}  // namespace res
