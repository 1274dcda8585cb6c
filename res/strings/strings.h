// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The string table.

namespace res {

// String 102, the change log: its lines separated by CR LF, with no line
// break after the last.
inline constexpr int kChangeLogId = 102;
extern const char* const kChangeLog;

}  // namespace res
