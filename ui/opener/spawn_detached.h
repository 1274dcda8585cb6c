// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QStringList>

// A program started with a watch: a child of ours waits for it and writes
// its wait status, an int, to the non-blocking pipe ended when it ends;
// the pipe closes without it if the waiting failed.
struct SpawnWatch {
    pid_t waiter = -1;
    int ended = -1;
};

// Runs program, an absolute path in the file system's bytes, with args and
// no shell, as a process of its own session that is not our child, so it
// never needs reaping. Returns 0 once it runs, else the errno that starting
// it failed with (E2BIG for too long or too many arguments, ENOENT for a
// missing interpreter, EMFILE when we have no descriptor left, ...), which
// a plain start cannot tell. Nothing is left open for a start that failed.
//
// With watch, *watch is set for a program that runs, and the caller ends it
// by StopWatch.
int SpawnDetached(const QByteArray& program, const QStringList& args, SpawnWatch* watch = nullptr);

// Closes ended, and ends and reaps the waiter at once, whether or not the
// program has ended; the program runs on, owned by nobody here.
void StopWatch(SpawnWatch& watch);
