// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/opener/open_target.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>

#include <utility>

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include "ui/opener/default_browser.h"
#include "ui/opener/desktop_entry.h"
#include "ui/opener/exec_line.h"
#include "ui/opener/small_file.h"
#include "ui/opener/spawn_detached.h"

namespace {

// Far more folders than any real PATH holds; the rest are not searched, so
// that no environment can hold the window up.
constexpr int kMaxPathFolders = 256;

enum class ProgramFile { Missing, NotRunnable, Runnable };

ProgramFile Inspect(const QByteArray& path) {
    struct stat info {};
    if (::stat(path.constData(), &info) != 0) return ProgramFile::Missing;
    return S_ISREG(info.st_mode) && ::access(path.constData(), X_OK) == 0 ? ProgramFile::Runnable
                                                                          : ProgramFile::NotRunnable;
}

// Folder names are bytes, whatever their encoding, and stay bytes. Only
// absolute PATH entries: a relative one would run programs from whatever
// folder the game was started in.
QByteArray FindProgram(const QByteArray& name) {
    const QByteArray path = qgetenv("PATH");
    qsizetype start = 0;
    for (int folders = 0; start < path.size() && folders < kMaxPathFolders; ++folders) {
        qsizetype end = path.indexOf(':', start);
        if (end < 0) end = path.size();
        const QByteArrayView folder = QByteArrayView(path).sliced(start, end - start);
        start = end + 1;
        if (!folder.startsWith('/')) continue;
        const QByteArray file = folder.toByteArray() + '/' + name;
        if (Inspect(file) == ProgramFile::Runnable) return file;
    }
    return {};
}

// The exit codes of xdg-open: 2 a file missing, 5 no permission to read
// it; the rest, and an end by a signal, mean no handler could open the
// target.
LinkOutcome XdgOpenOutcome(int waitStatus) {
    if (!WIFEXITED(waitStatus)) return LinkOutcome::NoAssociation;
    switch (WEXITSTATUS(waitStatus)) {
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
    const QByteArray program = QFile::encodeName(command.first());
    QByteArray path;
    if (program.startsWith('/'))
        path = program;
    else if (!program.contains('/'))
        path = FindProgram(program);
    switch (path.isEmpty() ? ProgramFile::Missing : Inspect(path)) {
    case ProgramFile::Missing:
        return LinkOutcome::FileNotFound;
    case ProgramFile::NotRunnable:
        return LinkOutcome::AccessDenied;
    case ProgramFile::Runnable:
        break;
    }
    const int error = SpawnDetached(path, command.mid(1));
    return error == 0 ? LinkOutcome::Opened : StartFailure(error);
}

// fallback is reported when there is no browser to try.
LinkOutcome OpenWithBrowser(const QString& target, LinkOutcome fallback) {
    const auto entryPath = DefaultBrowserEntry();
    if (!entryPath) return fallback;
    if (!QFileInfo(*entryPath).isReadable()) return LinkOutcome::AccessDenied;
    const auto contents = ReadSmallFile(*entryPath);
    const auto entry = contents ? ParseDesktopEntry(*contents) : std::nullopt;
    if (!entry || entry->type != u"Application" || entry->hidden) return LinkOutcome::AssociationIncomplete;
    const auto command = ExpandExec(entry->exec, target);
    if (!command) return LinkOutcome::AssociationIncomplete;
    return RunProgram(*command);
}

// One open in progress; it goes with its context. The xdg-open it starts
// is not our child, and runs on also if the label or the whole game ends
// first; its waiter, our child, and the one descriptor it reports on go as
// soon as the outcome is known or the open goes.
class PendingOpen : public QObject {
public:
    PendingOpen(const QString& target, QObject* context, std::function<void(LinkOutcome)> done,
                std::chrono::milliseconds handlerWait)
        : QObject(context), m_target(target), m_done(std::move(done)), m_handlerWait(handlerWait) {}
    ~PendingOpen() override { StopWatching(); }

    void Start() {
        const QByteArray xdgOpen = FindProgram(QByteArrayLiteral("xdg-open"));
        if (xdgOpen.isEmpty()) {
            Finish(OpenWithBrowser(m_target, LinkOutcome::NoAssociation));
            return;
        }
        // Not QProcess: Qt 6.4.2's leaves a pipe open for every start that
        // fails, and one still running when the game ends is never freed.
        const int error = SpawnDetached(xdgOpen, {m_target}, &m_spawn);
        if (error != 0) {
            Finish(OpenWithBrowser(m_target, StartFailure(error)));
            return;
        }
        m_watch = new QSocketNotifier(m_spawn.ended, QSocketNotifier::Read, this);
        connect(m_watch, &QSocketNotifier::activated, this, [this] { OnHandlerEnded(); });
        QTimer::singleShot(m_handlerWait, this, [this] { Finish(LinkOutcome::Opened); });
    }

private:
    void OnHandlerEnded() {
        int status = 0;
        ssize_t got;
        while ((got = ::read(m_spawn.ended, &status, sizeof status)) < 0 && errno == EINTR) {
        }
        if (got < 0 && errno == EAGAIN) return;
        StopWatching();
        const LinkOutcome outcome =
            got == sizeof status ? XdgOpenOutcome(status) : LinkOutcome::NoAssociation;
        Finish(outcome == LinkOutcome::Opened ? outcome : OpenWithBrowser(m_target, outcome));
    }

    // The notifier must let go of the descriptor before it closes.
    void StopWatching() {
        if (m_watch) m_watch->setEnabled(false);
        StopWatch(m_spawn);
    }

    void Finish(LinkOutcome outcome) {
        StopWatching();
        if (!m_done) return;
        const auto done = std::exchange(m_done, nullptr);
        deleteLater();
        done(outcome);
    }

    QString m_target;
    std::function<void(LinkOutcome)> m_done;
    std::chrono::milliseconds m_handlerWait;
    SpawnWatch m_spawn;
    QSocketNotifier* m_watch = nullptr;
};

}  // namespace

void OpenTarget(const QString& target, QObject* context, std::function<void(LinkOutcome)> done,
                std::chrono::milliseconds handlerWait) {
    (new PendingOpen(target, context, std::move(done), handlerWait))->Start();
}
