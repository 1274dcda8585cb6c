// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The string table.

namespace res {

// String 102, the change log: its lines separated by CR LF, with no line
// break after the last.
inline constexpr int kChangeLogId = 102;
extern const char* const kChangeLog;

// String 103, how to play: the rules as the game plays them, in
// paragraphs separated by an empty line.
inline constexpr int kHowToPlayId = 103;
extern const char kHowToPlay[];

}  // namespace res
