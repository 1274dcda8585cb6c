// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's version information: the version numbers and the string
// table.

#include <array>

namespace res {

struct VersionNumber {
    unsigned short major;
    unsigned short minor;
    unsigned short patch;
    unsigned short build;
};

struct VersionEntry {
    const char* key;
    const char* value;
};

struct VersionInfo {
    VersionNumber fileVersion;
    VersionNumber productVersion;
    std::array<VersionEntry, 9> strings;
};

extern const VersionInfo kVersionInfo;

}  // namespace res
