// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app/start_up_session.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QtEndian>
#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <optional>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A bus answers each step at once; this allows for a machine that is very
// busy, for each bus.
constexpr int kAnswerMs = 3000;
// Larger than any answer to the calls below.
constexpr qsizetype kLargestMessage = 64 * 1024;

// No transport of that name exists: a connection fails at once, where no
// address at all would start a bus.
constexpr const char* kNoBus = "disabled:";

constexpr const char* kA11yBusName = "org.a11y.Bus";

enum class Reached { Answered, Silent, NotThere };

// A D-Bus value with its %xx escapes undone.
QByteArray Unescaped(const QByteArray& value) {
    return QByteArray::fromPercentEncoding(value);
}

void Pad(QByteArray& bytes, int alignment) {
    while (bytes.size() % alignment)
        bytes.append('\0');
}

void AppendNumber(QByteArray& bytes, quint32 number) {
    Pad(bytes, 4);
    const quint32 little = qToLittleEndian(number);
    bytes.append(reinterpret_cast<const char*>(&little), 4);
}

void AppendString(QByteArray& bytes, const QByteArray& text) {
    AppendNumber(bytes, quint32(text.size()));
    bytes.append(text).append('\0');
}

quint32 NumberAt(const QByteArray& bytes, qsizetype at) {
    quint32 little = 0;
    if (at + 4 <= bytes.size()) std::memcpy(&little, bytes.constData() + at, 4);
    return qFromLittleEndian(little);
}

// A method call as the wire format frames it, little-endian, with string
// arguments.
QByteArray MethodCall(quint32 serial, const char* destination, const char* path, const char* interface,
                      const char* member, const QByteArrayList& arguments = {}) {
    QByteArray body;
    for (const QByteArray& argument : arguments)
        AppendString(body, argument);
    QByteArray fields;
    const auto field = [&fields](char code, char type, const QByteArray& value) {
        Pad(fields, 8);
        fields.append(code).append('\1').append(type).append('\0');
        if (type == 'g') {
            fields.append(char(value.size())).append(value).append('\0');
        } else {
            AppendString(fields, value);
        }
    };
    field(1, 'o', path);
    field(2, 's', interface);
    field(3, 's', member);
    field(6, 's', destination);
    if (!arguments.isEmpty()) field(8, 'g', QByteArray(arguments.size(), 's'));
    QByteArray message("l\1\0\1", 4);
    AppendNumber(message, quint32(body.size()));
    AppendNumber(message, serial);
    AppendNumber(message, quint32(fields.size()));
    message.append(fields);
    Pad(message, 8);
    return message.append(body);
}

// One connection to a bus, as the D-Bus library makes it for Qt, each
// step waited for no longer than kAnswerMs.
class CBusConnection {
public:
    CBusConnection() = default;
    CBusConnection(const CBusConnection&) = delete;
    CBusConnection& operator=(const CBusConnection&) = delete;
    ~CBusConnection() {
        if (m_socket >= 0) close(m_socket);
    }

    // Connects to a local socket, abstract or by path, and says who it
    // is; then, when the bus takes that, begins and says hello, as every
    // client does before anything else.
    Reached Open(const QByteArray& name, bool abstract);
    // The body of the answer to a call, when one came.
    std::optional<QByteArray> Call(const QByteArray& message);

private:
    bool Send(const QByteArray& bytes);
    bool Receive();

    int m_socket = -1;
    QByteArray m_received;
};

Reached CBusConnection::Open(const QByteArray& name, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const qsizetype offset = abstract ? 1 : 0;
    if (name.size() + offset >= qsizetype(sizeof address.sun_path)) return Reached::NotThere;
    std::memcpy(address.sun_path + offset, name.constData(), name.size());
    const socklen_t length =
        socklen_t(offsetof(sockaddr_un, sun_path) + offset + name.size() + (abstract ? 0 : 1));
    m_socket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_socket < 0) return Reached::NotThere;
    if (connect(m_socket, reinterpret_cast<const sockaddr*>(&address), length) != 0)
        // A listener whose queue is full takes no more: as silent.
        return errno == EAGAIN ? Reached::Silent : Reached::NotThere;
    if (!Send(QByteArray(1, '\0') + "AUTH EXTERNAL " + QByteArray::number(getuid()).toHex() + "\r\n"))
        return Reached::Silent;
    while (!m_received.contains("\r\n"))
        if (!Receive()) return Reached::Silent;
    // Any other answer the library takes further its own way.
    if (!m_received.startsWith("OK ")) return Reached::Answered;
    m_received.clear();
    return Send("BEGIN\r\n") && Call(MethodCall(1, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                "org.freedesktop.DBus", "Hello"))
               ? Reached::Answered
               : Reached::Silent;
}

std::optional<QByteArray> CBusConnection::Call(const QByteArray& message) {
    if (!Send(message)) return std::nullopt;
    for (;;) {
        // The fixed part of a header, the header's fields, then the body.
        while (m_received.size() < 16)
            if (!Receive()) return std::nullopt;
        const qsizetype fields = NumberAt(m_received, 12);
        const qsizetype bodyAt = 16 + (fields + 7) / 8 * 8;
        const qsizetype size = bodyAt + NumberAt(m_received, 4);
        if (m_received.at(0) != 'l' || size > kLargestMessage) return QByteArray();
        while (m_received.size() < size)
            if (!Receive()) return std::nullopt;
        const char type = m_received.at(1);
        const QByteArray body = m_received.mid(bodyAt, size - bodyAt);
        m_received.remove(0, size);
        // A signal, such as the name the bus gives on hello, is no answer.
        if (type == 2 || type == 3) return body;
    }
}

bool CBusConnection::Send(const QByteArray& bytes) {
    return send(m_socket, bytes.constData(), bytes.size(), MSG_NOSIGNAL) == bytes.size();
}

bool CBusConnection::Receive() {
    pollfd answer{m_socket, POLLIN, 0};
    if (poll(&answer, 1, kAnswerMs) != 1) return false;
    char bytes[4096];
    const ssize_t now = recv(m_socket, bytes, sizeof bytes, 0);
    if (now <= 0) return false;
    m_received.append(bytes, now);
    return true;
}

// As libdbus 1.14 goes through an address: each of its entries in turn,
// until one connects. Only local sockets are tried here; for any other
// transport the library is left to it. connection: the one made, open.
Reached OpenBus(const QByteArray& address, std::optional<CBusConnection>& connection) {
    for (const QByteArray& entry : address.split(';')) {
        if (!entry.startsWith("unix:")) return Reached::Answered;
        Reached reached = Reached::NotThere;
        for (const QByteArray& pair : entry.mid(5).split(',')) {
            const bool path = pair.startsWith("path=");
            if (!path && !pair.startsWith("abstract=")) continue;
            connection.emplace();
            reached = connection->Open(Unescaped(pair.mid(pair.indexOf('=') + 1)), !path);
        }
        if (reached != Reached::NotThere) return reached;
    }
    connection.reset();
    return Reached::NotThere;
}

// What Qt 6.4's accessibility bridge meets on the session bus: the bus,
// the accessibility bus's launcher when it is there, and where that one's
// bus is when it says.
struct SessionBus {
    Reached bus = Reached::NotThere;
    Reached launcher = Reached::NotThere;
    QByteArray a11yBus;
};

SessionBus GreetSessionBus(const QByteArray& address) {
    SessionBus met;
    std::optional<CBusConnection> bus;
    met.bus = OpenBus(address, bus);
    if (met.bus != Reached::Answered || !bus) return met;
    const std::optional<QByteArray> owned =
        bus->Call(MethodCall(2, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                             "NameHasOwner", {kA11yBusName}));
    if (!owned) met.bus = Reached::Silent;
    if (!owned || NumberAt(*owned, 0) != 1) return met;
    // The bridge reads whether a screen reader is on, and waits for that.
    met.launcher = bus->Call(MethodCall(3, kA11yBusName, "/org/a11y/bus", "org.freedesktop.DBus.Properties",
                                        "Get", {"org.a11y.Status", "ScreenReaderEnabled"}))
                       ? Reached::Answered
                       : Reached::Silent;
    if (met.launcher == Reached::Silent) return met;
    // The bridge asks for it without waiting; only an address given is tried.
    const std::optional<QByteArray> given =
        bus->Call(MethodCall(4, kA11yBusName, "/org/a11y/bus", kA11yBusName, "GetAddress"));
    if (given && given->size() >= 4) met.a11yBus = given->mid(4, NumberAt(*given, 0));
    return met;
}

Reached GreetBus(const QByteArray& address) {
    std::optional<CBusConnection> bus;
    return OpenBus(address, bus);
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

QString LeftOut(const QString& what) {
    return QStringLiteral("%1 does not answer: going on without it, so no screen reader can follow the game")
        .arg(what);
}

QString Shown(const QByteArray& address) {
    return QString::fromLocal8Bit(address);
}

}  // namespace

QStringList LeaveOutSilentBuses() {
    // Set, it is the one bus the bridge uses: the session bus is not asked.
    if (const QByteArray a11yBus = qgetenv("AT_SPI_BUS_ADDRESS"); !a11yBus.isEmpty()) {
        if (GreetBus(a11yBus) != Reached::Silent) return {};
        qputenv("AT_SPI_BUS_ADDRESS", kNoBus);
        return {LeftOut(QStringLiteral("the accessibility bus %1 (AT_SPI_BUS_ADDRESS)").arg(Shown(a11yBus)))};
    }
    QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (address.isEmpty()) address = UsersBus();
    if (address.isEmpty()) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", kNoBus);
        return {};
    }
    const SessionBus met = GreetSessionBus(address);
    if (met.bus == Reached::Silent) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", kNoBus);
        return {LeftOut(QStringLiteral("the session bus %1").arg(Shown(address)))};
    }
    // The bridge takes an address set here before it asks the session bus.
    if (met.launcher == Reached::Silent) {
        qputenv("AT_SPI_BUS_ADDRESS", kNoBus);
        return {LeftOut(
            QStringLiteral("the accessibility bus launcher on the session bus %1").arg(Shown(address)))};
    }
    if (met.a11yBus.isEmpty() || GreetBus(met.a11yBus) != Reached::Silent) return {};
    qputenv("AT_SPI_BUS_ADDRESS", kNoBus);
    return {LeftOut(QStringLiteral("the accessibility bus %1").arg(Shown(met.a11yBus)))};
}

CNoSessionManager::CNoSessionManager() : m_address(qgetenv("SESSION_MANAGER")) {
    qunsetenv("SESSION_MANAGER");
}

CNoSessionManager::~CNoSessionManager() {
    if (!m_address.isEmpty()) qputenv("SESSION_MANAGER", m_address);
}
