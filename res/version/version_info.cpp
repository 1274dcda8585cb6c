// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "res/version/version_info.h"

// The numbers come from the build, which takes them from the project's
// version; the string table writes them as "1, 0, 0, 1".
#define TARVO_TEXT(x) #x
#define TARVO_NUMBER_TEXT(x) TARVO_TEXT(x)
#define TARVO_VERSION_TEXT                                              \
    TARVO_NUMBER_TEXT(TARVO_VERSION_MAJOR)                              \
    ", " TARVO_NUMBER_TEXT(TARVO_VERSION_MINOR) ", " TARVO_NUMBER_TEXT( \
        TARVO_VERSION_PATCH) ", " TARVO_NUMBER_TEXT(TARVO_VERSION_BUILD)

namespace res {

namespace {
constexpr VersionNumber kVersion{TARVO_VERSION_MAJOR, TARVO_VERSION_MINOR, TARVO_VERSION_PATCH,
                                 TARVO_VERSION_BUILD};
}  // namespace

const VersionInfo kVersionInfo{
    kVersion,
    kVersion,
    {{
        {"CompanyName", ""},
        {"FileDescription", "Tarvo MFC Application"},
        {"FileVersion", TARVO_VERSION_TEXT},
        {"InternalName", "Tarvo"},
        {"LegalCopyright", "Copyright (C) 2001 the Tarvo authors"},
        {"LegalTrademarks", ""},
        {"OriginalFilename", "Tarvo.EXE"},
        {"ProductName", "Tarvo Application"},
        {"ProductVersion", TARVO_VERSION_TEXT},
    }},
};

}  // namespace res
