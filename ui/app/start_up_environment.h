// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

// What the environment is read for before the application is made.

// Why the game cannot start here, or empty: the first of the limits of
// the process (the stack, the file descriptors, the memory), the font
// configuration and the display settings that would crash the start or
// hold it for ever, each named with its cause. platformArgument: the
// platform the command line names, if any.
QString StartUpProblem(const QByteArray& platformArgument);

// The limit `ulimit -v` sets on the address space, in bytes; nullopt when
// there is none.
std::optional<unsigned long long> AddressSpaceLimit();

// Why the address space that `ulimit -v` leaves is too small for the game
// to start, or empty when it is not limited or large enough. Short of
// memory, Qt 6.4 fails in ways it does not tell: a thread it cannot start
// leaves a caller waiting for ever, a picture it cannot make crashes the
// X platform or leaves the window blank.
QString MemoryProblem();
