// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The configuration the program loads is the one fontconfig's own start
// would load, under every setting a user or packager makes, and the
// program leaves fontconfig to start its own way where it cannot load it.

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ui/app/font_configuration.h"

namespace {

namespace fs = std::filesystem;

// Templates parsed at start only for their descriptions: the rule sets
// fontconfig knows of but has not enabled.
int TemplatesReadAtStart() {
    // Loads a configuration apart from the current one and without its fonts, so counting changes
    // nothing for the process; it is destroyed below.
    FcConfig* config = FcInitLoadConfig();
    int templates = 0;
    FcConfigFileInfoIter it;
    FcConfigFileInfoIterInit(config, &it);
    FcChar8* name = nullptr;
    FcChar8* description = nullptr;
    FcBool enabled = FcFalse;
    while (FcConfigFileInfoIterGet(config, &it, &name, &description, &enabled)) {
        // Adds 1 for an entry that is not enabled: enabled, disabled, disabled gives 2.
        templates += !enabled;
        // Each step of the iterator hands out its own copies of the name and description, so both
        // are freed before the next one overwrites the pointers.
        FcStrFree(name);
        FcStrFree(description);
        if (!FcConfigFileInfoIterNext(config, &it)) break;
    }
    FcConfigDestroy(config);
    return templates;
}

// Holds the version check against what the installed fontconfig does: it must say yes exactly when
// at least one disabled template is listed. A fontconfig that changes its ways fails this in
// either direction.
TEST(FontConfiguration, LoadedHereWhereItPays) {
    const int version = FcGetVersion();
    const bool read = TemplatesReadAtStart() > 0;
    if (read)
        EXPECT_TRUE(FontConfigurationLoadPays(version))
            << "fontconfig " << version
            << " still reads its templates at every start: let the load pay there";
    else
        EXPECT_FALSE(FontConfigurationLoadPays(version))
            << "fontconfig " << version << " no longer reads its templates at start: the program's own load "
            << "may go";
}

// Takes over the list: its strings are copied out before FcStrListDone frees it, so the caller
// must not use the list afterwards.
std::vector<std::string> Strings(FcStrList* list) {
    std::vector<std::string> strings;
    for (FcChar8* s; (s = FcStrListNext(list));)
        strings.emplace_back(reinterpret_cast<const char*>(s));
    FcStrListDone(list);
    return strings;
}

std::string Unparsed(FcPattern* pattern) {
    FcChar8* text = FcNameUnparse(pattern);
    std::string unparsed(reinterpret_cast<const char*>(text));
    FcStrFree(text);
    return unparsed;
}

// What a configuration gives a program: its files and folders, its fonts,
// and the fonts it picks for a few requests, with every property its
// rules set (hinting, antialiasing, the language's choice).
std::vector<std::string> Seen(FcConfig* config) {
    // The order is part of the result, as callers compare whole vectors: files, font folders,
    // cache folders, fonts, then one line for each request.
    std::vector<std::string> seen = Strings(FcConfigGetConfigFiles(config));
    for (FcStrList* list : {FcConfigGetFontDirs(config), FcConfigGetCacheDirs(config)})
        for (std::string& folder : Strings(list))
            seen.push_back(std::move(folder));
    // The set belongs to the configuration and is not freed here; it may be null when no fonts are
    // loaded.
    const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    for (int i = 0; fonts && i < fonts->nfont; ++i)
        seen.push_back(Unparsed(fonts->fonts[i]));
    for (const char* request : {"sans-serif", "serif:bold", "monospace:lang=ru", "DejaVu Sans:pixelsize=11",
                                "sans-serif:lang=tr:slant=100"}) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(request));
        // FcFontMatch expects both substitutions done first, the configuration's rules before the
        // defaults, so that the defaults fill only what the rules left open. The match itself then
        // applies the rules with target "font", such as the hinting rule below.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        // Unhinted finds its line by the request and this arrow, so the two must change together.
        seen.push_back(std::string(request) + " -> " + (match ? Unparsed(match) : "none"));
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(pattern);
    }
    return seen;
}

// A folder of its own for each case, gone after it, with the environment
// it set.
class Settings {
public:
    // The process number keeps test programs running side by side apart. Two objects in one
    // process would share the folder, so one must be gone before the next is made.
    Settings() : m_root(fs::temp_directory_path() / ("font_configuration_test." + std::to_string(getpid()))) {
        fs::create_directories(m_root);
    }
    // The variables are removed, not put back to an earlier value, so the next case starts without
    // them.
    ~Settings() {
        for (const char* name : m_set)
            unsetenv(name);
        fs::remove_all(m_root);
    }
    // A copy's destructor would delete the folder and unset the variables while the original still
    // needs them.
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // Returns the full path, ready for Set or an include. The temporary stream closes at the end
    // of its statement, so the text is on disk before the path is handed out.
    std::string Write(const std::string& name, const std::string& text) {
        const fs::path path = m_root / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
        return path;
    }
    void Link(const std::string& target, const std::string& name) {
        fs::create_directories((m_root / name).parent_path());
        fs::create_symlink(target, m_root / name);
    }
    // Only the pointer to the name is kept for the destructor, so the name must outlive this
    // object, as a literal does; setenv copies the value.
    void Set(const char* name, const std::string& value) {
        setenv(name, value.c_str(), 1);
        m_set.push_back(name);
    }
    std::string Path(const std::string& name) const { return m_root / name; }

private:
    fs::path m_root;
    std::vector<const char*> m_set;
};

// A configuration file holding body.
std::string Configuration(const std::string& body) {
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM "
           "\"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n" +
           body + "</fontconfig>\n";
}

// A rule no system has, so that a case shows whether its file was read.
const std::string kNoHinting = Configuration(
    "<match target=\"font\"><edit name=\"hintstyle\" mode=\"assign\"><const>hintnone</const></edit>"
    "</match>\n");

// The system's configuration and that rule, from rules/no-hinting.conf:
// a file to put in the system's place.
std::string SystemsUnhinted(const Settings& s) {
    // Only names the rule's file; the test writes it before a case's set function runs.
    return Configuration("<include>/etc/fonts/fonts.conf</include>\n<include>" +
                         s.Path("rules/no-hinting.conf") + "</include>\n");
}

// Looks up the line Seen made for one request and checks for hintstyle 0, which is hintnone.
// Without such a line the answer is false.
bool Unhinted(const std::vector<std::string>& seen) {
    for (const std::string& line : seen)
        if (line.rfind("DejaVu Sans:pixelsize=11 -> ", 0) == 0) return line.find(":hintstyle=0") != line.npos;
    return false;
}

// For each case, loads the configuration the program's way, builds a second one by fontconfig's
// own loader under the same environment, and compares what both give.
TEST(FontConfiguration, AsFontconfigsOwnStartUnderEverySetting) {
    if (!FontConfigurationLoadPays(FcGetVersion())) GTEST_SKIP() << "not loaded here on this fontconfig";
    struct Case {
        const char* name;
        void (*set)(Settings&);
        bool unhinted;  // the case's rule read
    };
    const Case cases[] = {
        {"the system's", [](Settings&) {}, false},
        {"FONTCONFIG_FILE by its path",
         [](Settings& s) { s.Set("FONTCONFIG_FILE", s.Write("path/mine.conf", SystemsUnhinted(s))); }, true},
        {"FONTCONFIG_FILE by its name in FONTCONFIG_PATH",
         [](Settings& s) {
             s.Write("path/mine.conf", SystemsUnhinted(s));
             s.Set("FONTCONFIG_PATH", s.Path("path"));
             s.Set("FONTCONFIG_FILE", "mine.conf");
         },
         true},
        {"fonts.conf in FONTCONFIG_PATH",
         [](Settings& s) {
             s.Write("path/fonts.conf", SystemsUnhinted(s));
             s.Set("FONTCONFIG_PATH", s.Path("path"));
         },
         true},
        {"the user's fonts.conf",
         [](Settings& s) {
             // The rule alone is enough here, because the system's configuration stays in place
             // and includes the user's file.
             s.Write("config/fontconfig/fonts.conf", kNoHinting);
             s.Set("XDG_CONFIG_HOME", s.Path("config"));
         },
         true},
        {"a link in the user's conf.d",
         [](Settings& s) {
             // Fontconfig reads from such a folder only names that begin with a digit and end in
             // .conf, hence the 10.
             s.Link(s.Path("rules/no-hinting.conf"), "config/fontconfig/conf.d/10-mine.conf");
             s.Set("XDG_CONFIG_HOME", s.Path("config"));
         },
         true},
    };
    for (const Case& c : cases) {
        Settings settings;
        settings.Write("rules/no-hinting.conf", kNoHinting);
        c.set(settings);
        ASSERT_TRUE(LoadFontConfiguration()) << c.name;
        // Made while the case's variables are still set, and never made current, so it is
        // destroyed here.
        FcConfig* own = FcInitLoadConfigAndFonts();
        const std::vector<std::string> seen = Seen(FcConfigGetCurrent());
        EXPECT_EQ(seen, Seen(own)) << c.name;
        // Equality alone would also hold if both ways missed the case's file; this shows that the
        // rule was read, or was absent for the system's own.
        EXPECT_EQ(Unhinted(seen), c.unhinted) << c.name;
        FcConfigDestroy(own);
    }
}

TEST(FontConfiguration, LeftToFontconfigsOwnStartWhereItCannotBeLoaded) {
    if (!FontConfigurationLoadPays(FcGetVersion())) GTEST_SKIP() << "not loaded here on this fontconfig";
    struct Case {
        const char* name;
        void (*set)(Settings&);
    };
    const Case cases[] = {
        {"FONTCONFIG_FILE names no file", [](Settings& s) { s.Set("FONTCONFIG_FILE", s.Path("none.conf")); }},
        {"a file that is not XML",
         [](Settings& s) { s.Set("FONTCONFIG_FILE", s.Write("broken.conf", "<fontconfig><dir>")); }},
        {"no cache folder, for which fontconfig adds its own",
         [](Settings& s) {
             s.Set("FONTCONFIG_FILE", s.Write("bare.conf", Configuration("<dir>/usr/share/fonts</dir>\n")));
         }},
        {"FC_DEBUG, set up by fontconfig's own start", [](Settings& s) { s.Set("FC_DEBUG", "1"); }},
    };
    for (const Case& c : cases) {
        // Taken before the case changes the environment, as this call starts fontconfig if nothing
        // has yet. A refused load must leave this same configuration current.
        FcConfig* before = FcConfigGetCurrent();
        Settings settings;
        c.set(settings);
        EXPECT_FALSE(LoadFontConfiguration()) << c.name;
        EXPECT_EQ(FcConfigGetCurrent(), before) << c.name;
    }
}

}  // namespace
