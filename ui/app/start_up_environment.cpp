// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app/start_up_environment.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <cstdio>

#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr unsigned long long kMiB = 1024 * 1024;
// What starting the table takes beyond what the program has mapped when
// it begins, its threads' stacks aside: the platform plugin and the
// libraries it loads, fonts, pictures and the window's pixels, with a
// few MiB to spare. Measured on the X platform, where it is largest.
constexpr unsigned long long kStartUpGrowth = 12 * kMiB;
// The window system's reader and the D-Bus connection.
constexpr unsigned long long kStartUpThreads = 2;

// The address space mapped now, from /proc/self/statm; 0 if unknown.
unsigned long long MappedNow() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    unsigned long long pages = 0;
    const bool read = std::fscanf(statm, "%llu", &pages) == 1;
    std::fclose(statm);
    return read ? pages * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE)) : 0;
}

// Every thread reserves this much address space for its stack.
unsigned long long ThreadStackSize() {
    pthread_attr_t attributes;
    std::size_t size = 0;
    if (pthread_getattr_default_np(&attributes) == 0) {
        pthread_attr_getstacksize(&attributes, &size);
        pthread_attr_destroy(&attributes);
    }
    return size;
}

// Where fontconfig 2.14 looks for a configuration file of that name.
QList<QByteArray> FontConfigurationPaths(const QByteArray& name) {
    if (name.startsWith('/')) return {name};
    if (name.startsWith('~')) return {qgetenv("HOME") + name.mid(1)};
    QList<QByteArray> paths;
    for (const QByteArray& folder : qgetenv("FONTCONFIG_PATH").split(':'))
        if (!folder.isEmpty()) paths.append(folder + '/' + name);
    paths.append("/etc/fonts/" + name);
    return paths;
}

}  // namespace

void AskForNoSessionBusWhenThereIsNone() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    // The user's own bus, which the library finds there by itself.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat bus {};
    if (!runtime.isEmpty() && stat((runtime + "/bus").constData(), &bus) == 0 && S_ISSOCK(bus.st_mode) &&
        bus.st_uid == getuid())
        return;
    // No transport of that name exists: a connection fails at once, where
    // no address at all would start a bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

QString FontConfigurationProblem() {
    const QByteArray name = qgetenv("FONTCONFIG_FILE");
    if (name.isEmpty()) return {};
    for (const QByteArray& path : FontConfigurationPaths(name)) {
        struct stat file {};
        if (stat(path.constData(), &file) != 0) continue;
        // It takes a folder of files as well.
        if (S_ISREG(file.st_mode) || S_ISDIR(file.st_mode)) return {};
        return QStringLiteral("the font configuration %1 (FONTCONFIG_FILE) is not a file")
            .arg(QString::fromLocal8Bit(path));
    }
    return {};
}

std::optional<unsigned long long> AddressSpaceLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    return limit.rlim_cur;
}

QString MemoryProblem() {
    const std::optional<unsigned long long> limit = AddressSpaceLimit();
    if (!limit) return {};
    const unsigned long long needed = MappedNow() + kStartUpThreads * ThreadStackSize() + kStartUpGrowth;
    if (*limit >= needed) return {};
    return QStringLiteral(
               "memory is limited to %1 MiB (ulimit -v), and the game needs "
               "about %2 MiB to start")
        .arg(*limit / kMiB)
        .arg((needed + kMiB - 1) / kMiB);
}
