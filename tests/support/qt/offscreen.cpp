// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/qt/offscreen.h"

#include <QCoreApplication>
#include <QString>

namespace {

QtMessageHandler g_previous = nullptr;

// It cannot pass a message box's size hints on, raise a window or grab the
// keyboard, and says so at every box and menu (Qt 6.4's does): hundreds of
// lines in a soak. Where a later Qt says nothing, nothing is dropped.
void DropPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("propagateSizeHints")) ||
        message.startsWith(QLatin1String("This plugin does not support")))
        return;
    g_previous(type, context, message);
}

}  // namespace

void PrepareOffscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    g_previous = qInstallMessageHandler(DropPlatformNotices);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}
