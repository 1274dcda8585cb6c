// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QString>

// What the environment is read for before the application is made.

// With no session bus to reach, says so to the D-Bus library, which would
// otherwise start one for the X display when Qt's accessibility bridge
// asks for it: dbus-launch and a daemon that outlive the game, and a file
// written in ~/.dbus. Assistive technologies need a session bus anyway.
void AskForNoSessionBusWhenThereIsNone();

// Why the font configuration that FONTCONFIG_FILE names cannot be read,
// or empty when it can. Fontconfig reads that file whole before parsing
// it: a device such as /dev/zero it reads for ever, and the open of a
// FIFO with no writer never returns.
QString FontConfigurationProblem();

// The limit `ulimit -v` sets on the address space, in bytes; nullopt when
// there is none.
std::optional<unsigned long long> AddressSpaceLimit();

// Why the address space that `ulimit -v` leaves is too small for the game
// to start, or empty when it is not limited or large enough. Short of
// memory, Qt 6.4 fails in ways it does not tell: a thread it cannot start
// leaves a caller waiting for ever, a picture it cannot make crashes the
// X platform or leaves the window blank.
QString MemoryProblem();
