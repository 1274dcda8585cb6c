// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The About box: the icon, the name and version, one line about the game,
// OK, and the e-mail and web link labels.

#include "res/dialogs/dialog_template.h"

namespace res {
extern const DialogTemplate kAboutDialog;
}  // namespace res
