// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The desktop's session services, as the game meets them while it starts.

// With no session bus to reach, says so to the D-Bus library, which would
// otherwise start one for the X display when Qt's accessibility bridge
// asks for it: dbus-launch and a daemon that outlive the game, and a file
// written in ~/.dbus. Assistive technologies need a session bus anyway.
// A bus that takes the connection and then leaves a call of Qt 6.4's
// bridge unanswered (a stopped daemon, a socket nobody reads, a bus that
// answers its greeting or hello and no more) would hold the start for 25 s
// at each call, the D-Bus library's time for an answer: the bridge's
// calls are made here first, each allowed a few seconds, on the session
// bus and on the accessibility bus it names or AT_SPI_BUS_ADDRESS names.
// The game goes on without a bus that leaves one unanswered and returns
// why, to be said; else empty.
QStringList LeaveOutSilentBuses();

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
