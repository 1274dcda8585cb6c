// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app/start_up_messages.h"

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace {

struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};

QtMessageHandler g_previous = nullptr;
QByteArray g_program;
// The platform's threads may log while the application is being made.
std::mutex g_heldMutex;
QList<HeldMessage> g_held;

// The platform's start is the one fatal step of making the application:
// with no display to open it fails, whatever the platform plugin said.
void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: cannot open a display: set DISPLAY or WAYLAND_DISPLAY\n",
                     g_program.constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::lock_guard lock(g_heldMutex);
    g_held.append({type, QString::fromUtf8(context.category), text});
}

}  // namespace

CStartUpMessages::CStartUpMessages(const char* program) {
    g_program = QFileInfo(QString::fromLocal8Bit(program)).fileName().toLocal8Bit();
    g_previous = qInstallMessageHandler(Hold);
}

void CStartUpMessages::Release() {
    qInstallMessageHandler(g_previous);
    QList<HeldMessage> held;
    {
        const std::lock_guard lock(g_heldMutex);
        held = std::exchange(g_held, {});
    }
    for (const HeldMessage& message : held) {
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(message.type, context, message.text);
    }
}
