// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How to play: OK and the rules on one screen.

#include "res/dialogs/dialog_template.h"

namespace res {
extern const DialogTemplate kHowToPlayDialog;
}  // namespace res
