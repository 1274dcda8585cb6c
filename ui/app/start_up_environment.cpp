// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app/start_up_environment.h"

#include <cstdio>
#include <functional>
#include <initializer_list>

#include <sys/resource.h>
#include <unistd.h>

#include "ui/app/start_up_display.h"
#include "ui/app/start_up_font_configuration.h"
#include "ui/app/start_up_limits.h"

namespace {

constexpr unsigned long long kMiB = 1024 * 1024;
// What the game takes beyond what the program has mapped when it begins,
// its threads' stacks aside: the platform plugin and the libraries it
// loads, fonts, pictures, the window's pixels and the boxes and dialogs
// of a game, with some MiB to spare. Measured on the X platform, where it
// is largest: about 20 MiB to the first frame.
constexpr unsigned long long kGrowth = 32 * kMiB;
// The window system's reader and the D-Bus connection, beside the
// painting threads.
constexpr unsigned long long kOtherThreads = 2;

// The address space mapped now, from /proc/self/statm; 0 if unknown.
unsigned long long MappedNow() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    unsigned long long pages = 0;
    const bool read = std::fscanf(statm, "%llu", &pages) == 1;
    std::fclose(statm);
    return read ? pages * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE)) : 0;
}

}  // namespace

std::optional<unsigned long long> AddressSpaceLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    return limit.rlim_cur;
}

QString MemoryProblem() {
    const std::optional<unsigned long long> limit = AddressSpaceLimit();
    if (!limit) return {};
    const unsigned long long threads = kOtherThreads + PaintThreads();
    const unsigned long long needed = MappedNow() + threads * ThreadStackSize() + kGrowth;
    if (*limit >= needed) return {};
    return QStringLiteral(
               "memory is limited to %1 MiB (ulimit -v), and the game needs "
               "about %2 MiB to start")
        .arg(*limit / kMiB)
        .arg((needed + kMiB - 1) / kMiB);
}

QString StartUpProblem(const QByteArray& platformArgument) {
    const auto xAuthority = [&platformArgument] { return XAuthorityProblem(platformArgument); };
    // The limits first: the others' checks need stack and descriptors.
    for (const std::function<QString()>& check : std::initializer_list<std::function<QString()>>{
             StackProblem, DescriptorProblem, MemoryProblem, FontConfigurationProblem, xAuthority,
             ScaleProblem}) {
        if (QString problem = check(); !problem.isEmpty()) return problem;
    }
    return {};
}
