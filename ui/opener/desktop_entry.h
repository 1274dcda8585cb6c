// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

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
