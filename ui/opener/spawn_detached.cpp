// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/opener/spawn_detached.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>

#include <utility>
#include <vector>

namespace {

// Both ends close with it, whatever path the start takes.
struct Pipe {
    int read = -1;
    int write = -1;

    ~Pipe() {
        for (const int fd : {read, write}) {
            if (fd >= 0) ::close(fd);
        }
    }
    bool Open(int flags) {
        int fds[2];
        if (::pipe2(fds, flags) != 0) return false;
        read = fds[0];
        write = fds[1];
        return true;
    }
};

void Report(int fd, int value) {
    while (::write(fd, &value, sizeof value) < 0 && errno == EINTR) {
    }
}

// The one child we fork: each fork copies the game's page tables, which
// under a sanitizer takes tens of milliseconds, so the program itself is
// spawned. Only async-signal-safe calls from here on.
[[noreturn]] void StartProgram(char* const argv[], const posix_spawnattr_t* attributes, int started,
                               int ended) {
    // An ignored SIGCHLD, inherited, would reap the program before it could
    // be waited for.
    ::signal(SIGCHLD, SIG_DFL);
    pid_t program = 0;
    // A program that could not be run has been reaped already.
    if (const int error = ::posix_spawn(&program, argv[0], nullptr, attributes, argv, environ); error != 0) {
        Report(started, error);
        ::_exit(0);
    }
    // Unwatched, the program is left to the system at once.
    if (ended < 0) ::_exit(0);
    ::close(started);
    int status = 0;
    pid_t got;
    while ((got = ::waitpid(program, &status, 0)) < 0 && errno == EINTR) {
    }
    // Once the caller no longer listens, the report is simply lost.
    ::signal(SIGPIPE, SIG_IGN);
    if (got == program) Report(ended, status);
    ::_exit(0);
}

void Reap(pid_t child) {
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// The program leads a session of its own, and starts as from a desktop:
// every signal at its default and none blocked, whatever the game itself
// inherited (a parent that ignored SIGHUP or SIGPIPE) or blocks.
struct SpawnAttributes {
    posix_spawnattr_t attributes;

    SpawnAttributes() {
        ::posix_spawnattr_init(&attributes);
        sigset_t set;
        ::sigfillset(&set);
        ::posix_spawnattr_setsigdefault(&attributes, &set);
        ::sigemptyset(&set);
        ::posix_spawnattr_setsigmask(&attributes, &set);
        ::posix_spawnattr_setflags(&attributes,
                                   POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    }
    ~SpawnAttributes() { ::posix_spawnattr_destroy(&attributes); }
};

}  // namespace

int SpawnDetached(const QByteArray& program, const QStringList& args, SpawnWatch* watch) {
    // Everything is made before the fork: in the child of a process with
    // threads only async-signal-safe calls are allowed.
    std::vector<QByteArray> bytes{program};
    for (const QString& arg : args)
        bytes.push_back(arg.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& arg : bytes)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    const SpawnAttributes spawn;
    // A failed start sends its errno; the pipe reads empty once the program
    // runs and our child has let go of it.
    Pipe started;
    if (!started.Open(O_CLOEXEC)) return errno;
    Pipe status;
    if (watch && !status.Open(O_CLOEXEC | O_NONBLOCK)) return errno;
    const pid_t child = ::fork();
    if (child < 0) return errno;
    if (child == 0) {
        ::close(started.read);
        if (watch) ::close(status.read);
        StartProgram(argv.data(), &spawn.attributes, started.write, watch ? status.write : -1);
    }
    ::close(std::exchange(started.write, -1));
    if (watch) ::close(std::exchange(status.write, -1));
    int error = 0;
    ssize_t got;
    while ((got = ::read(started.read, &error, sizeof error)) < 0 && errno == EINTR) {
    }
    if (got != sizeof error) error = 0;
    // Only a waiter stays; the child ends at once otherwise.
    if (!watch || error != 0) {
        Reap(child);
        return error;
    }
    watch->waiter = child;
    watch->ended = std::exchange(status.read, -1);
    return 0;
}

void StopWatch(SpawnWatch& watch) {
    if (watch.ended >= 0) ::close(std::exchange(watch.ended, -1));
    // The waiter may be waiting still, or have ended and wait to be reaped.
    if (watch.waiter > 0) {
        const pid_t waiter = std::exchange(watch.waiter, -1);
        ::kill(waiter, SIGKILL);
        Reap(waiter);
    }
}
