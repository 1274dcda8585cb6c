// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

// The keys we use from the [Desktop Entry] group of a desktop entry file.
struct DesktopEntry {
    QString type;
    QString exec;
    bool hidden = false;
};

// nullopt unless the whole file follows the desktop entry format: valid
// UTF-8, only comments, group headers and key=value lines, [Desktop Entry]
// first, no group or key twice, and valid escapes in the keys we read.
std::optional<DesktopEntry> ParseDesktopEntry(const QByteArray& contents);

// The program and arguments that an Exec value runs for target, or nullopt
// when the value breaks the Exec quoting rules or holds a control character. %f %u %F %U become target as
// one argument, %% a percent sign, the other field codes vanish; without a
// target code target is appended as the last argument.
std::optional<QStringList> ExpandExec(const QString& exec, const QString& target);
