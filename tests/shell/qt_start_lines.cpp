// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes a QGuiApplication and writes each message Qt gives meanwhile on
// standard output, one a line, its type first ("warning", "fatal", ...)
// and its own line breaks as "\n". Ends with status 1 at the fatal one,
// or with status 0 when the platform started.

#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

void Write(QtMsgType type, const QMessageLogContext&, const QString& text) {
    const char* kind = type == QtFatalMsg      ? "fatal"
                       : type == QtCriticalMsg ? "critical"
                       : type == QtWarningMsg  ? "warning"
                                               : "info";
    const QString line = QString(text).replace(u'\n', QStringLiteral("\\n"));
    std::printf("%s %s\n", kind, line.toUtf8().constData());
    std::fflush(stdout);
    if (type == QtFatalMsg) std::_Exit(1);
}

}  // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(Write);
    QGuiApplication app(argc, argv);
    return 0;
}
