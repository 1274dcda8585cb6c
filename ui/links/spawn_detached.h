// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Runs program, an absolute path, with args and no shell, as a process of
// its own session that is not our child, so it never needs reaping.
// Returns 0 once it runs, else the errno that starting it failed with
// (E2BIG for too long or too many arguments, ENOENT for a missing
// interpreter, ...), which a plain start cannot tell.
int SpawnDetached(const QString& program, const QStringList& args);
