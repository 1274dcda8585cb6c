// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The table window: every card place, counter, label and button of the
// table, in creation (and tab) order.

#include "res/dialogs/dialog_template.h"

namespace res {
extern const DialogTemplate kTableDialog;
}  // namespace res
