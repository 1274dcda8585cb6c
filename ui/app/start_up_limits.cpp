// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app/start_up_limits.h"

#include <QThreadPool>

#include <dirent.h>
#include <pthread.h>
#include <sys/resource.h>

namespace {

constexpr unsigned long long kKiB = 1 << 10;
// Qt's threads (the window system's reader, D-Bus, painting) run shallow
// code: a tenth of this is enough for them, also under the sanitizers.
constexpr unsigned long long kThreadStack = 1024 * kKiB;
// Enough to paint the table in strips; more buy nothing at its size.
constexpr int kPaintThreads = 2;
// Twice what a start under the X platform was measured to need.
constexpr unsigned long long kStackNeeded = 256 * kKiB;
// A start under the X platform with a session bus and a screen reader
// holds about 12 open; opening a link takes four more for a while.
constexpr unsigned long long kDescriptorsNeeded = 32;

// The descriptors open now; 0 if unknown.
unsigned long long OpenDescriptors() {
    DIR* folder = opendir("/proc/self/fd");
    if (!folder) return 0;
    unsigned long long count = 0;
    while (const dirent* entry = readdir(folder))
        if (entry->d_name[0] != '.') ++count;
    closedir(folder);
    return count - 1;  // the folder's own
}

}  // namespace

void FitThreadsToTheMemoryCheck() {
    pthread_attr_t attributes;
    if (pthread_getattr_default_np(&attributes) == 0) {
        pthread_attr_setstacksize(&attributes, kThreadStack);
        pthread_setattr_default_np(&attributes);
        pthread_attr_destroy(&attributes);
    }
    QThreadPool::globalInstance()->setMaxThreadCount(kPaintThreads);
}

unsigned long long ThreadStackSize() {
    return kThreadStack;
}

int PaintThreads() {
    return kPaintThreads;
}

QString StackProblem() {
    rlimit limit{};
    if (getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur >= kStackNeeded)
        return {};
    return QStringLiteral("the stack is limited to %1 KiB (ulimit -s), and the game needs %2 KiB")
        .arg(limit.rlim_cur / kKiB)
        .arg(kStackNeeded / kKiB);
}

QString DescriptorProblem() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return {};
    const unsigned long long open = OpenDescriptors();
    const unsigned long long free = limit.rlim_cur > open ? limit.rlim_cur - open : 0;
    if (free >= kDescriptorsNeeded) return {};
    return QStringLiteral("too few file descriptors: %1 of %2 free (ulimit -n), and the game needs %3")
        .arg(free)
        .arg(limit.rlim_cur)
        .arg(kDescriptorsNeeded);
}
