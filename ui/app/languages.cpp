// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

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

// The translation shipped for another country of the same language in the
// same script: European Portuguese reads the Brazilian one better than
// English. Empty when there is none.
QString KinOf(const QString& language) {
    const QLocale wanted(language);
    for (QString file : QDir(kFolder).entryList({kPrefix + QStringLiteral("*.qm")})) {
        file.chop(3);
        const QLocale shipped(file.mid(kPrefix.size()));
        if (shipped.language() == wanted.language() && shipped.script() == wanted.script()) return file;
    }
    return {};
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

bool HasFontFor(const QLocale& language) {
    for (const ScriptFont& font : kScriptFonts) {
        if (font.script == language.script()) return QFontDatabase::writingSystems().contains(font.system);
    }
    return true;
}

// Loads the program's translation for language, or for its kin.
std::unique_ptr<QTranslator> ProgramTranslation(QCoreApplication& app, const QString& language) {
    auto program = std::make_unique<QTranslator>(&app);
    // "de-AT" is looked for as tarvo_de_AT.qm, then tarvo_de.qm.
    QString name = language;
    name.replace(u'-', u'_');
    // A language just added and not begun yet has a translation with nothing in it.
    if (program->load(kPrefix + name, kFolder) && !program->isEmpty()) return program;
    if (const QString kin = KinOf(language);
        !kin.isEmpty() && program->load(kin, kFolder) && !program->isEmpty())
        return program;
    return nullptr;
}

}  // namespace

void InstallTranslations(QCoreApplication& app, const QStringList& languages) {
    // The direction is the program's language's, whether or not Qt's own
    // translations are there to tell it (they carry QT_LAYOUT_DIRECTION):
    // left to right in English, and where nothing is read.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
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
        // the language the program speaks, which the translation names.
        auto qt = std::make_unique<QTranslator>(&app);
        if (qt->load(QStringLiteral("qtbase_") + program->language(),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt.release());
        const QLocale spoken(program->language());
        QCoreApplication::installTranslator(program.release());
        QGuiApplication::setLayoutDirection(spoken.textDirection());
        return;
    }
}
