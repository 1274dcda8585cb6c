// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The string table. The window shows each text translated under the
// context of the dialog that shows it.

namespace res {

// The change log: its lines separated by CR LF, with no line break after
// the last.
extern const char* const kChangeLog;

// How to play: the rules as the game plays them, in paragraphs separated
// by an empty line.
extern const char kHowToPlay[];

}  // namespace res
