// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/links/open_target.h"

#include <cerrno>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include "ui/links/default_browser.h"
#include "ui/links/desktop_entry.h"
#include "ui/links/small_file.h"
#include "ui/links/spawn_detached.h"

namespace {

// xdg-open may stay until the handler it runs has ended; after this long it
// counts as having handed the target on.
constexpr int kHandlerWaitMs = 5000;

// Only absolute PATH entries: a relative one would run programs from
// whatever folder the game was started in.
QString FindProgram(const QString& name) {
    for (const QString& folder : qEnvironmentVariable("PATH").split(u':', Qt::SkipEmptyParts)) {
        if (!QDir::isAbsolutePath(folder))
            continue;
        const QFileInfo info(folder + u'/' + name);
        if (info.isFile() && info.isExecutable())
            return info.filePath();
    }
    return {};
}

// The exit codes of xdg-open: 2 a file missing, 5 no permission to read
// it; the rest mean no handler could open the target.
LinkOutcome XdgOpenOutcome(QProcess::ExitStatus status, int exitCode) {
    if (status != QProcess::NormalExit)
        return LinkOutcome::NoAssociation;
    switch (exitCode) {
    case 0:
        return LinkOutcome::Opened;
    case 2:
        return LinkOutcome::FileNotFound;
    case 5:
        return LinkOutcome::AccessDenied;
    default:
        return LinkOutcome::NoAssociation;
    }
}

// The program was there and executable when looked at, so a missing file
// now is its interpreter; too long or too many arguments come from the
// Exec line.
LinkOutcome StartFailure(int error) {
    switch (error) {
    case ENOENT:
    case ENOEXEC:
    case ELIBBAD:
        return LinkOutcome::BadFormat;
    case E2BIG:
        return LinkOutcome::AssociationIncomplete;
    case EACCES:
    case EPERM:
        return LinkOutcome::AccessDenied;
    default:
        return LinkOutcome::OutOfResources;
    }
}

LinkOutcome RunProgram(const QStringList& command) {
    const QString& program = command.first();
    QString path;
    if (QFileInfo(program).isAbsolute())
        path = program;
    else if (!program.contains(u'/'))
        path = FindProgram(program);
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return LinkOutcome::FileNotFound;
    if (!info.isFile() || !info.isExecutable())
        return LinkOutcome::AccessDenied;
    const int error = SpawnDetached(path, command.mid(1));
    return error == 0 ? LinkOutcome::Opened : StartFailure(error);
}

// fallback is reported when there is no browser to try.
LinkOutcome OpenWithBrowser(const QString& target, LinkOutcome fallback) {
    const auto entryPath = DefaultBrowserEntry();
    if (!entryPath)
        return fallback;
    if (!QFileInfo(*entryPath).isReadable())
        return LinkOutcome::AccessDenied;
    const auto contents = ReadSmallFile(*entryPath);
    const auto entry = contents ? ParseDesktopEntry(*contents) : std::nullopt;
    if (!entry || entry->type != u"Application" || entry->hidden)
        return LinkOutcome::AssociationIncomplete;
    const auto command = ExpandExec(entry->exec, target);
    if (!command)
        return LinkOutcome::AssociationIncomplete;
    return RunProgram(*command);
}

// One open in progress; it goes with its context. The xdg-open it starts
// has no owner and goes once it has ended and been reaped, so the open
// carries on also if the label or the whole game ends first.
class PendingOpen : public QObject {
public:
    PendingOpen(const QString& target, QObject* context, std::function<void(LinkOutcome)> done)
        : QObject(context), m_target(target), m_done(std::move(done)) {}

    void Start() {
        const QString xdgOpen = FindProgram(QStringLiteral("xdg-open"));
        if (xdgOpen.isEmpty()) {
            Finish(OpenWithBrowser(m_target, LinkOutcome::NoAssociation));
            return;
        }
        auto* process = new QProcess;
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        connect(process, &QProcess::finished, process, &QObject::deleteLater);
        connect(process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
            const LinkOutcome outcome = XdgOpenOutcome(status, exitCode);
            Finish(outcome == LinkOutcome::Opened ? outcome : OpenWithBrowser(m_target, outcome));
        });
        connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            process->deleteLater();
            Finish(OpenWithBrowser(m_target, LinkOutcome::OutOfResources));
        });
        QTimer::singleShot(kHandlerWaitMs, this, [this] { Finish(LinkOutcome::Opened); });
        process->start(xdgOpen, {m_target});
    }

private:
    void Finish(LinkOutcome outcome) {
        if (!m_done)
            return;
        const auto done = std::exchange(m_done, nullptr);
        deleteLater();
        done(outcome);
    }

    QString m_target;
    std::function<void(LinkOutcome)> m_done;
};

}  // namespace

void OpenTarget(const QString& target, QObject* context, std::function<void(LinkOutcome)> done) {
    (new PendingOpen(target, context, std::move(done)))->Start();
}
