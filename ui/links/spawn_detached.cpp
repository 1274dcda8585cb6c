// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/links/spawn_detached.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include <QFile>

namespace {

void Report(int fd, int error) {
    while (::write(fd, &error, sizeof error) < 0 && errno == EINTR) {
    }
}

}  // namespace

int SpawnDetached(const QString& program, const QStringList& args) {
    // Everything is made before the fork: between fork and exec only
    // async-signal-safe calls are allowed.
    std::vector<QByteArray> bytes{QFile::encodeName(program)};
    for (const QString& arg : args)
        bytes.push_back(arg.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& arg : bytes)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    // The write end closes on a successful exec; a failure sends its errno.
    int status[2];
    if (::pipe2(status, O_CLOEXEC) != 0)
        return errno;
    const pid_t child = ::fork();
    if (child < 0) {
        const int error = errno;
        ::close(status[0]);
        ::close(status[1]);
        return error;
    }
    if (child == 0) {
        ::close(status[0]);
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::setsid();
            ::execv(argv[0], argv.data());
            Report(status[1], errno);
            ::_exit(127);
        }
        if (grandchild < 0)
            Report(status[1], errno);
        ::_exit(0);
    }
    ::close(status[1]);
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    while ((got = ::read(status[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(status[0]);
    return got == sizeof error ? error : 0;
}
