// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "ui/opener/link_outcome.h"

// A made-up desktop to run OpenTarget against for real: a stub xdg-open and
// a browser script that record their arguments, desktop entries and
// mimeapps.list files in temporary XDG folders, and a PATH that holds
// nothing else, so no real handler or browser can ever start. A Qt Test
// class takes it as a base and calls SetUp and TearDown from its init and
// cleanup.
class MadeUpDesktop {
protected:
    void SetUp();
    void TearDown();

    QString Root() const { return m_root.path(); }
    QString Path(const QString& relative) const { return m_root.filePath(relative); }
    void Write(const QString& relative, const QByteArray& contents, bool executable = false);
    // exitCode < 0: no xdg-open at all.
    void InstallXdgOpen(int exitCode);
    // An xdg-open that is there but cannot start: its interpreter is missing.
    void InstallUnstartableXdgOpen();
    // An xdg-open that writes its process id to pid and fails once
    // released: by ReleaseXdgOpen, by TearDown, or after 20 s.
    void InstallHeldXdgOpen();
    void ReleaseXdgOpen();
    // The process id a held xdg-open wrote, once it has.
    QString HeldXdgOpenPid();
    // The arguments a recording script was called with; nullopt if it never ran.
    std::optional<QStringList> Recorded(const QString& relative, int waitMs);

private:
    QTemporaryDir m_root;
    QHash<QByteArray, QByteArray> m_savedEnv;
};

// The outcome of opening target, once it has come; nullopt if it does not
// come within waitMs.
std::optional<LinkOutcome> Open(const QString& target, int waitMs = 10000);

// A target that a shell would take apart: it must arrive as one argument.
extern const QString kTarget;

// A script that writes its arguments, each ended by a NUL byte, to the file
// out, and exits with exitCode.
QByteArray RecordingScript(const QString& out, int exitCode);
