// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app/start_up_session.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A bus answers the first line of its greeting at once; this allows for a
// machine that is very busy.
constexpr int kAnswerMs = 3000;

// No transport of that name exists: a connection fails at once, where no
// address at all would start a bus.
constexpr const char* kNoBus = "disabled:";

enum class Reached { Answered, Silent, NotThere };

// A D-Bus value with its %xx escapes undone.
QByteArray Unescaped(const QByteArray& value) {
    return QByteArray::fromPercentEncoding(value);
}

// Connects to a local socket, abstract or by path, and waits for the
// answer to the greeting any client starts with.
Reached Greet(const QByteArray& name, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const qsizetype offset = abstract ? 1 : 0;
    if (name.size() + offset >= qsizetype(sizeof address.sun_path)) return Reached::NotThere;
    std::memcpy(address.sun_path + offset, name.constData(), name.size());
    const socklen_t length =
        socklen_t(offsetof(sockaddr_un, sun_path) + offset + name.size() + (abstract ? 0 : 1));
    const int bus = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (bus < 0) return Reached::NotThere;
    Reached reached = Reached::NotThere;
    if (connect(bus, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
        // A listener whose queue is full takes no more: as silent.
        const QByteArray greeting =
            QByteArray(1, '\0') + "AUTH EXTERNAL " + QByteArray::number(getuid()).toHex() + "\r\n";
        pollfd answer{bus, POLLIN, 0};
        reached = send(bus, greeting.constData(), greeting.size(), MSG_NOSIGNAL) == greeting.size() &&
                          poll(&answer, 1, kAnswerMs) == 1
                      ? Reached::Answered
                      : Reached::Silent;
    } else if (errno == EAGAIN) {
        reached = Reached::Silent;
    }
    close(bus);
    return reached;
}

// As libdbus 1.14 goes through an address: each of its entries in turn,
// until one connects. Only local sockets are tried here; for any other
// transport the library is left to it.
Reached GreetBus(const QByteArray& address) {
    for (const QByteArray& entry : address.split(';')) {
        if (!entry.startsWith("unix:")) return Reached::Answered;
        Reached reached = Reached::NotThere;
        for (const QByteArray& pair : entry.mid(5).split(',')) {
            if (pair.startsWith("path=")) reached = Greet(Unescaped(pair.mid(5)), false);
            if (pair.startsWith("abstract=")) reached = Greet(Unescaped(pair.mid(9)), true);
        }
        if (reached != Reached::NotThere) return reached;
    }
    return Reached::NotThere;
}

// The user's own bus in the runtime folder, which the library finds there
// by itself; empty when there is none.
QByteArray UsersBus() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) return {};
    const QByteArray path = runtime + "/bus";
    struct stat bus {};
    if (stat(path.constData(), &bus) != 0 || !S_ISSOCK(bus.st_mode) || bus.st_uid != getuid()) return {};
    return "unix:path=" + path;
}

}  // namespace

QString LeaveOutASilentSessionBus() {
    QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (address.isEmpty()) address = UsersBus();
    if (address.isEmpty()) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", kNoBus);
        return {};
    }
    if (GreetBus(address) != Reached::Silent) return {};
    qputenv("DBUS_SESSION_BUS_ADDRESS", kNoBus);
    return QStringLiteral(
               "the session bus %1 does not answer: going on without it, so no screen reader can "
               "follow the game")
        .arg(QString::fromLocal8Bit(address));
}

CNoSessionManager::CNoSessionManager() : m_address(qgetenv("SESSION_MANAGER")) {
    qunsetenv("SESSION_MANAGER");
}

CNoSessionManager::~CNoSessionManager() {
    if (!m_address.isEmpty()) qputenv("SESSION_MANAGER", m_address);
}
