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
#include "ui/app/start_up_qt_warnings.h"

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

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
QtStartFacts Facts() {
    return {qEnvironmentVariable("WAYLAND_DISPLAY"), AddressSpaceLimit()};
}
#endif

// Qt's fatal message, and the held ones before it, in the one line said.
// Call it with g_heldMutex held.
QString WhyNoPlatform(const QString& fatal) {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    QStringList warnings;
    for (const HeldMessage& message : g_held)
        warnings.append(message.text);
    return PlatformFailure(warnings, fatal, Facts());
#else
    return fatal.section(u'\n', 0, 0);
#endif
}

// Whoever waits for a thread that did not start would wait for ever.
void EndOnAThreadFailure([[maybe_unused]] const QString& text) {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    if (const std::optional<QString> failure = ThreadFailure(text, Facts())) EndWith(*failure);
#endif
}

void Watch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    EndOnAThreadFailure(text);
    g_previous(type, context, text);
}

// The platform's start is the one fatal step of making the application.
void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    EndOnAThreadFailure(text);
    const std::lock_guard lock(g_heldMutex);
    if (type == QtFatalMsg) EndWith(WhyNoPlatform(text));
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
