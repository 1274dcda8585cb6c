// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/startup/font_cache.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <system_error>

std::vector<std::string> FontFoldersWithoutValidCache() {
    std::vector<std::string> stale;
    // The configuration alone: building the font set would write the
    // missing caches and so hide what is stale.
    FcConfig* config = FcInitLoadConfig();
    if (!config) return {"(fontconfig has no configuration)"};
    FcStrList* folders = FcConfigGetFontDirs(config);
    namespace fs = std::filesystem;
    // FcDirCacheValid would build the font set first; loading a cache
    // checks it against its folder and writes nothing.
    const auto check = [&](const fs::path& folder) {
        FcCache* cache = FcDirCacheLoad(reinterpret_cast<const FcChar8*>(folder.c_str()), config, nullptr);
        if (cache)
            FcDirCacheUnload(cache);
        else
            stale.push_back(folder.string());
    };
    for (FcChar8* top; (top = FcStrListNext(folders));) {
        std::error_code error;
        const fs::path root(reinterpret_cast<const char*>(top));
        if (!fs::is_directory(root, error)) continue;
        check(root);
        for (fs::recursive_directory_iterator it(root, error), end; !error && it != end;
             it.increment(error)) {
            if (it->is_directory(error)) check(it->path());
        }
    }
    FcStrListDone(folders);
    FcConfigDestroy(config);
    return stale;
}
