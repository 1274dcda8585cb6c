// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The limits of the process that the game needs room within.

// Every thread started from now on reserves ThreadStackSize() for its
// stack, whatever `ulimit -s` says, and Qt's pool of painting threads
// starts at most PaintThreads() of them. Qt's raster painter and image
// scaler start that pool's threads while they paint, one per core (15 on
// a large machine), with 8 MiB of stack each by default: more than the
// rest of the game. Call it first, before any thread starts.
void FitThreadsToTheMemoryCheck();
unsigned long long ThreadStackSize();
int PaintThreads();

// Why the stack that `ulimit -s` leaves is too small for the game to
// start, or empty: below about 128 KiB fontconfig overruns it while it
// parses its configuration, and the program dies of a segmentation fault.
QString StackProblem();

// Why too few file descriptors are left for the game to start and play
// (`ulimit -n`), or empty: short of them, Qt fails to load its plugins
// and says the wrong thing, or GLib aborts.
QString DescriptorProblem();
