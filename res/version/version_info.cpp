// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "version/version_info.h"

namespace res {

const VersionInfo kVersionInfo{
    {1, 0, 0, 1},
    {1, 0, 0, 1},
    0,
    1033,
    1200,
    {{
        {"CompanyName", ""},
        {"FileDescription", "Tarvo MFC Application"},
        {"FileVersion", "1, 0, 0, 1"},
        {"InternalName", "Tarvo"},
        {"LegalCopyright", "Copyright (C) 2001 the Tarvo authors"},
        {"LegalTrademarks", ""},
        {"OriginalFilename", "Tarvo.EXE"},
        {"ProductName", "Tarvo Application"},
        {"ProductVersion", "1, 0, 0, 1"},
    }},
};

}  // namespace res
