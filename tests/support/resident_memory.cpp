// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/resident_memory.h"

#include <unistd.h>

#include <fstream>

// Takes the second field of /proc/self/statm, counted in pages; if reading fails, the result is 0.
long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
