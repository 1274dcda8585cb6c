// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app/languages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <fontconfig/fontconfig.h>

#include <memory>
#include <optional>

namespace {

const QString kFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("tarvo_");

bool IsPlainC(const QString& language) {
    return language == QLatin1String("C") || language == QLatin1String("POSIX");
}

// A language Qt does not know reads as the C locale, and Qt lists that C
// right after the code it came from.
bool IsUnknown(const QString& language) {
    return !IsPlainC(language) && QLocale(language).language() == QLocale::C;
}

// The translation in folder for another country of the same language in
// the same script: Singapore reads the Simplified Chinese one better than
// English. Empty when there is none.
QString KinOf(const QString& language, const QString& folder, const QString& prefix) {
    const QLocale wanted(language);
    for (QString file : QDir(folder).entryList({prefix + QStringLiteral("*.qm")})) {
        file.chop(3);
        const QLocale shipped(file.mid(prefix.size()));
        if (shipped.language() == wanted.language() && shipped.script() == wanted.script()) return file;
    }
    return {};
}

// Loads translator from folder for language, or for its kin there.
bool LoadOrKin(QTranslator& translator, const QString& language, const QString& folder,
               const QString& prefix) {
    // "de-AT" is looked for as <prefix>de_AT.qm, then <prefix>de.qm.
    QString name = language;
    name.replace(u'-', u'_');
    // A language just added and not begun yet has a translation with nothing in it.
    if (translator.load(prefix + name, folder) && !translator.isEmpty()) return true;
    const QString kin = KinOf(language, folder, prefix);
    return !kin.isEmpty() && translator.load(kin, folder) && !translator.isEmpty();
}

// The scripts a desktop may have no font for. Without one, fontconfig
// finds no fallback and every character would be drawn as the font's
// empty box; a language in any other script is written by the fonts
// the game depends on.
struct ScriptFont {
    QLocale::Script script;
    QFontDatabase::WritingSystem system;
};
constexpr ScriptFont kScriptFonts[] = {
    {QLocale::SimplifiedHanScript, QFontDatabase::SimplifiedChinese},
    {QLocale::TraditionalHanScript, QFontDatabase::TraditionalChinese},
    {QLocale::JapaneseScript, QFontDatabase::Japanese},
    {QLocale::KoreanScript, QFontDatabase::Korean},
    {QLocale::ArabicScript, QFontDatabase::Arabic},
    {QLocale::HebrewScript, QFontDatabase::Hebrew},
};

// A CJK desktop's font is its language's own: its lines are taller, and a
// Han character takes that country's form (Japanese 直 is not Chinese 直),
// which only the language tells.
bool WritesHan(QLocale::Script script) {
    return script == QLocale::SimplifiedHanScript || script == QLocale::TraditionalHanScript ||
           script == QLocale::JapaneseScript || script == QLocale::KoreanScript;
}

// The sans-serif font fontconfig gives a desktop in language ("zh_TW"), or
// empty.
QString DesktopFamilyFor(const QString& language) {
    FcPattern* pattern = FcPatternCreate();
    QByteArray lang = language.toLower().toUtf8();
    lang.replace('_', '-');
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang.constData()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    QString family;
    FcChar8* name = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
        family = QString::fromUtf8(reinterpret_cast<const char*>(name));
    if (match) FcPatternDestroy(match);
    return family;
}

// The writing system of a script a desktop may have no font for.
std::optional<QFontDatabase::WritingSystem> SystemOf(QLocale::Script script) {
    for (const ScriptFont& font : kScriptFonts) {
        if (font.script == script) return font.system;
    }
    return std::nullopt;
}

// The application's font for the language the program speaks: the
// desktop's own, in the family of the language's desktop where it writes
// Han and the desktop's family does not (a font the player chose for it
// is kept).
void SetFontFor(const QLocale& spoken, const QString& language) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    static const QFont desktop = QApplication::font();
    QFont font = desktop;
    if (WritesHan(spoken.script()) &&
        !QFontDatabase::writingSystems(QFontInfo(desktop).family()).contains(*SystemOf(spoken.script()))) {
        if (const QString family = DesktopFamilyFor(language); !family.isEmpty()) font.setFamilies({family});
    }
    if (font != QApplication::font() || font.families() != QApplication::font().families())
        QApplication::setFont(font);
}

bool HasFontFor(const QLocale& language) {
    const std::optional<QFontDatabase::WritingSystem> system = SystemOf(language.script());
    return !system || QFontDatabase::writingSystems().contains(*system);
}

// Loads the program's translation for language, or for its kin.
std::unique_ptr<QTranslator> ProgramTranslation(QCoreApplication& app, const QString& language) {
    auto program = std::make_unique<QTranslator>(&app);
    return LoadOrKin(*program, language, kFolder, kPrefix) ? std::move(program) : nullptr;
}

}  // namespace

void InstallTranslations(QCoreApplication& app, const QStringList& languages) {
    // The direction is the program's language's, whether or not Qt's own
    // translations are there to tell it (they carry QT_LAYOUT_DIRECTION):
    // left to right in English, and where nothing is read.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    SetFontFor(QLocale::c(), {});
    for (qsizetype i = 0; i < languages.size(); ++i) {
        const QString& language = languages[i];
        if (IsUnknown(language)) {
            if (i + 1 < languages.size() && languages[i + 1] == QLatin1String("C")) ++i;
            continue;
        }
        if (IsPlainC(language) || QLocale(language).language() == QLocale::English) return;
        std::unique_ptr<QTranslator> program = ProgramTranslation(app, language);
        if (!program || !HasFontFor(QLocale(program->language()))) continue;
        // Qt's texts (the buttons of a message box, a text's context menu) in
        // the language the program speaks, which the translation names: Qt
        // has Brazilian Portuguese for a European Portuguese window.
        auto qt = std::make_unique<QTranslator>(&app);
        if (LoadOrKin(*qt, program->language(), QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                      QStringLiteral("qtbase_")))
            QCoreApplication::installTranslator(qt.release());
        const QString name = program->language();
        const QLocale spoken(name);
        QCoreApplication::installTranslator(program.release());
        QGuiApplication::setLayoutDirection(spoken.textDirection());
        SetFontFor(spoken, name);
        return;
    }
}
