// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)

// Qt 6.4 says why a start fails only in English warnings (seen in 6.4.2):
// its fatal message, when no platform starts, names no display and no
// plugin, and a thread it cannot start is a warning only, after which a
// caller waits for ever. These read those lines, and nothing else. On a
// later Qt the test QtStartWarnings.TellWhenTheReadingMayGo tells whether
// Qt's own message names the cause yet.

// What the lines do not say and the reading needs.
struct QtStartFacts {
    QString waylandDisplay;                         // WAYLAND_DISPLAY
    std::optional<unsigned long long> memoryLimit;  // `ulimit -v`, in bytes
};

// Why no platform started, from the warnings Qt gave before its fatal
// message, in order, and that message: a display that did not open, the
// variables to set for the platforms tried, an unknown plugin with those
// there are, one that did not load.
QString PlatformFailure(const QStringList& warnings, const QString& fatal, const QtStartFacts& facts);

// Why a thread could not start, when the warning says one could not.
std::optional<QString> ThreadFailure(const QString& warning, const QtStartFacts& facts);

#endif
