// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

// Far above any real desktop entry or mimeapps.list.
inline constexpr qint64 kSmallFileLimit = 64 * 1024;

// The contents of a regular file of at most kSmallFileLimit bytes; nullopt
// for a larger one, any other kind of file, or one that cannot be read.
// Never waits: a FIFO without a writer or a device is refused at once.
std::optional<QByteArray> ReadSmallFile(const QString& path);
