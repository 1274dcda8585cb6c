// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>

namespace {

bool AnyOf(FcStrList* list) {
    if (!list) return false;
    const bool found = FcStrListNext(list) != nullptr;
    FcStrListDone(list);
    return found;
}

}  // namespace

bool FontConfigurationLoadPays(int fontconfigVersion) {
    // Checked on 2.14.1; the test FontConfiguration.LoadedHereWhereItPays
    // tells when another version reads its templates, or when one stops.
    return fontconfigVersion / 100 == 214;
}

bool LoadFontConfiguration() {
    if (!FontConfigurationLoadPays(FcGetVersion())) return false;
    // Its debugging output is set up by fontconfig's own start only.
    if (const char* debug = std::getenv("FC_DEBUG"); debug && *debug) return false;
    FcConfig* config = FcConfigCreate();
    if (!config) return false;
    // Quietly: where no file loads, fontconfig's own start then says so,
    // once. With no cache folder named, its own start adds its defaults.
    // Making it current builds its font set, and fontconfig keeps it.
    const bool loaded = FcConfigParseAndLoad(config, nullptr, FcFalse) &&
                        AnyOf(FcConfigGetConfigFiles(config)) && AnyOf(FcConfigGetCacheDirs(config)) &&
                        FcConfigSetCurrent(config);
    FcConfigDestroy(config);
    return loaded;
}
