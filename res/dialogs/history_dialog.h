// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The change log: OK and a read-only edit that the dialog fills with the
// change log's text.

#include "res/dialogs/dialog_template.h"

namespace res {
extern const DialogTemplate kHistoryDialog;
}  // namespace res
