// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Dialog 199, how to play: OK and the rules (string 103) on one screen.

#include "dialogs/dialog_template.h"

namespace res {
extern const DialogTemplate kHowToPlayDialog;
}  // namespace res
