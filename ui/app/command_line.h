// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QByteArray>

// Reads the command line before the application is made, so that --help
// and --version answer without a display and a mistyped option is named
// before any window system is asked. Qt's own options (-platform,
// -display, -style and the rest) are passed over for Qt to read.
// The answers are in English: they come before the application, and so
// before any translation, exists.
// Returns the exit status when the program has answered (help, version, a
// mistake), or nothing when the game is to start.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);

// The platform that Qt's -platform option names on a command line that
// AnswerCommandLine let through, the last one given, as Qt takes it; empty
// when none is. It overrides QT_QPA_PLATFORM.
QByteArray PlatformArgument(int argc, char* argv[]);
