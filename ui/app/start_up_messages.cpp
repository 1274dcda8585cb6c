// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app/start_up_messages.h"

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <utility>

#include <unistd.h>

#include "ui/app/start_up_environment.h"

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;  // null when the message had none
    QString text;
};

QtMessageHandler g_previous = nullptr;
QString g_program;
// The platform's threads may log while the application is being made.
std::mutex g_heldMutex;
QList<HeldMessage> g_held;

// Written whole, past stdio, whose formatting takes more stack than a
// start refused for a small one has.
void Say(const QString& why) {
    std::fflush(stderr);
    const QByteArray line = (g_program + QStringLiteral(": ") + why + u'\n').toLocal8Bit();
    qsizetype written = 0;
    while (written < line.size()) {
        const ssize_t now =
            ::write(STDERR_FILENO, line.constData() + written, std::size_t(line.size() - written));
        if (now < 0 && errno == EINTR) continue;
        if (now <= 0) break;
        written += now;
    }
}

[[noreturn]] void EndWith(const QString& why) {
    Say(why);
    std::_Exit(1);
}

// A limit on the address space is the likely reason for what follows it.
QString MemoryLimitNote() {
    const std::optional<unsigned long long> limit = AddressSpaceLimit();
    if (!limit) return {};
    return QStringLiteral(" (memory is limited to %1 MiB)").arg(*limit / (1024 * 1024));
}

// Qt 6.4 warns so and goes on: the reader of the window system's events,
// or the D-Bus connection, whose first call then waits for ever for that
// thread to answer.
std::optional<QString> ThreadFailure(const QString& text) {
    const QString failure = QStringLiteral("QThread::start: Thread creation error");
    if (!text.startsWith(failure)) return std::nullopt;
    QString reason = text.mid(failure.size()).trimmed();
    if (reason.startsWith(u'(') && reason.endsWith(u')')) reason = reason.mid(1, reason.size() - 2);
    return QStringLiteral("cannot start a thread: %1%2").arg(reason, MemoryLimitNote());
}

// The name in quotes in "... plugin \"xcb\" in ...".
QString Quoted(const QString& text) {
    const qsizetype start = text.indexOf(u'"') + 1;
    const qsizetype end = text.indexOf(u'"', start);
    return start > 0 && end > start ? text.mid(start, end - start) : QString();
}

// The variable that names the display a platform opens.
QString DisplayVariable(const QString& platform) {
    return platform.startsWith(QStringLiteral("wayland")) ? QStringLiteral("WAYLAND_DISPLAY")
                                                          : QStringLiteral("DISPLAY");
}

// Qt 6.4 tells why no platform started only in the warnings before its
// fatal message: for each platform tried, which display did not open (the
// X and Wayland ones) and then that its plugin did not load, or that no
// plugin of that name was found; the fatal message itself lists the
// plugins there are. Each failure names only the platforms tried.
QString PlatformFailure(const QList<HeldMessage>& held, const QString& fatal) {
    if (!fatal.startsWith(QStringLiteral("This application failed to start because no Qt platform plugin")))
        return fatal.section(u'\n', 0, 0);
    QString unknown;
    QString unreachable;
    QString notLoaded;
    QStringList unset;               // the variables of the platforms that found no display named
    std::optional<QString> display;  // the display the platform being tried did not open
    for (const HeldMessage& message : held) {
        const QString& text = message.text;
        if (text.startsWith(QStringLiteral("could not connect to display"))) {
            display = text.section(u' ', 5).trimmed();
        } else if (text.startsWith(QStringLiteral("Failed to create wl_display"))) {
            display = qEnvironmentVariable("WAYLAND_DISPLAY");
        } else if (text.startsWith(QStringLiteral("Could not find the Qt platform plugin"))) {
            if (unknown.isEmpty()) unknown = Quoted(text);
            display.reset();
        } else if (text.startsWith(QStringLiteral("Could not load the Qt platform plugin"))) {
            const QString platform = Quoted(text);
            if (!display) {
                if (notLoaded.isEmpty()) notLoaded = platform;
            } else if (!display->isEmpty()) {
                if (unreachable.isEmpty()) unreachable = *display;
            } else if (!unset.contains(DisplayVariable(platform))) {
                unset.append(DisplayVariable(platform));
            }
            display.reset();
        }
    }
    if (!unknown.isEmpty()) {
        const QString listed = QStringLiteral("Available platform plugins are: ");
        const qsizetype at = fatal.indexOf(listed);
        if (at < 0) return QStringLiteral("unknown platform plugin '%1'").arg(unknown);
        QStringList available =
            fatal.mid(at + listed.size()).section(u'\n', 0, 0).split(QStringLiteral(", "));
        if (!available.isEmpty() && available.last().endsWith(u'.')) available.last().chop(1);
        available.sort();
        return QStringLiteral("unknown platform plugin '%1' (available: %2)")
            .arg(unknown, available.join(QStringLiteral(", ")));
    }
    if (!unreachable.isEmpty()) return QStringLiteral("cannot open display %1").arg(unreachable);
    if (!unset.isEmpty())
        return QStringLiteral("cannot open a display: set %1").arg(unset.join(QStringLiteral(" or ")));
    if (!notLoaded.isEmpty())
        return QStringLiteral("cannot load the platform plugin '%1'%2").arg(notLoaded, MemoryLimitNote());
    return QStringLiteral("cannot open a display: set DISPLAY or WAYLAND_DISPLAY");
}

void Watch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (const std::optional<QString> failure = ThreadFailure(text)) EndWith(*failure);
    g_previous(type, context, text);
}

// The platform's start is the one fatal step of making the application.
void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (const std::optional<QString> failure = ThreadFailure(text)) EndWith(*failure);
    const std::lock_guard lock(g_heldMutex);
    if (type == QtFatalMsg) EndWith(PlatformFailure(g_held, text));
    g_held.append({type, QByteArray(context.category), text});
}

}  // namespace

CStartUpMessages::CStartUpMessages(const char* program) {
    g_program = QFileInfo(QString::fromLocal8Bit(program)).fileName();
    g_previous = qInstallMessageHandler(Hold);
}

void CStartUpMessages::Fail(const QString& why) const {
    EndWith(why);
}

void CStartUpMessages::Note(const QString& why) const {
    Say(why);
}

void CStartUpMessages::Release() {
    qInstallMessageHandler(Watch);
    QList<HeldMessage> held;
    {
        const std::lock_guard lock(g_heldMutex);
        held = std::exchange(g_held, {});
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.category.isNull() ? nullptr : message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}
