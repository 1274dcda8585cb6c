// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "open_target.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "default_browser.h"
#include "desktop_entry.h"
#include "link_errors.h"

namespace {

// xdg-open may stay until the handler it runs has ended; after this long it
// counts as having handed the target on, so a click never freezes the table.
constexpr int kHandlerWaitMs = 5000;

int OpenWithDesktop(const QString& target) {
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty())
        return link_codes::kNoAssociation;
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(xdgOpen, {target});
    if (!process->waitForStarted()) {
        delete process;
        return link_codes::kOutOfResources;
    }
    if (!process->waitForFinished(kHandlerWaitMs)) {
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return link_codes::kOpened;
    }
    const bool exited = process->exitStatus() == QProcess::NormalExit;
    const int status = process->exitCode();
    delete process;
    if (!exited)
        return link_codes::kNoAssociation;
    // The exit codes of xdg-open: 2 a file missing, 5 no permission to read
    // it; the rest mean no handler could open the target.
    switch (status) {
    case 0:
        return link_codes::kOpened;
    case 2:
        return link_codes::kFileNotFound;
    case 5:
        return link_codes::kAccessDenied;
    default:
        return link_codes::kNoAssociation;
    }
}

int RunProgram(const QStringList& command) {
    const QString& program = command.first();
    QString path;
    if (QFileInfo(program).isAbsolute())
        path = program;
    else if (!program.contains(u'/'))
        path = QStandardPaths::findExecutable(program);
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return link_codes::kFileNotFound;
    if (!info.isFile() || !info.isExecutable())
        return link_codes::kAccessDenied;
    if (!QProcess::startDetached(path, command.mid(1)))
        return link_codes::kOutOfResources;
    return link_codes::kOpened;
}

// fallbackCode is reported when there is no browser to try.
int OpenWithBrowser(const QString& target, int fallbackCode) {
    const auto entryPath = DefaultBrowserEntry();
    if (!entryPath)
        return fallbackCode;
    QFile file(*entryPath);
    if (!file.open(QIODevice::ReadOnly))
        return link_codes::kAccessDenied;
    const auto entry = ParseDesktopEntry(file.readAll());
    if (!entry || entry->type != u"Application" || entry->hidden)
        return link_codes::kAssociationIncomplete;
    const auto command = ExpandExec(entry->exec, target);
    if (!command)
        return link_codes::kAssociationIncomplete;
    return RunProgram(*command);
}

}  // namespace

int OpenTarget(const QString& target) {
    const int code = OpenWithDesktop(target);
    if (link_codes::Opened(code))
        return code;
    return OpenWithBrowser(target, code);
}
