// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// The desktop's session services, as the game meets them while it starts.

// With no session bus to reach, says so to the D-Bus library, which would
// otherwise start one for the X display when Qt's accessibility bridge
// asks for it: dbus-launch and a daemon that outlive the game, and a file
// written in ~/.dbus. Assistive technologies need a session bus anyway.
// A bus that takes the connection and never answers (a stopped daemon, a
// socket nobody reads) would hold the start for ever in Qt 6.4's bridge:
// the game goes on without it and returns why, to be said; else empty.
QString LeaveOutASilentSessionBus();

// The game keeps no session: Qt is not let connect to the session manager,
// whose silence would hold the start. While the application is made,
// SESSION_MANAGER is unset; the programs the game starts later still get it.
class CNoSessionManager {
public:
    CNoSessionManager();
    ~CNoSessionManager();
    CNoSessionManager(const CNoSessionManager&) = delete;
    CNoSessionManager& operator=(const CNoSessionManager&) = delete;

private:
    QByteArray m_address;
};
