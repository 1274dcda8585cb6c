// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program speaks the first of the user's languages it has a
// translation for, or for its language in another country, with Qt's own
// texts in it; English, an explicit C, or no translated language at all,
// leaves every text as it is written.

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/translations/translated_sources.h"
#include "ui/app/languages.h"

namespace {

struct Case {
    const char* name;
    QStringList languages;
    const char* spoken;  // nullptr: none installed
};

void RemoveTranslations() {
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

QStringList InstalledLanguages() {
    QStringList languages;
    for (const QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
        languages << translator->language();
    return languages;
}

bool Shipped(const QString& language) {
    const std::vector<QString> languages = TranslatedLanguages();
    return std::find(languages.begin(), languages.end(), language) != languages.end();
}

TEST(Languages, TheFirstTranslatedLanguageUnlessEnglishComesFirst) {
    const Case cases[] = {
        {"C", {QStringLiteral("C")}, nullptr},
        {"POSIX", {QStringLiteral("POSIX")}, nullptr},
        {"American English", {QStringLiteral("en-US"), QStringLiteral("en")}, nullptr},
        {"British English", {QStringLiteral("en-GB"), QStringLiteral("en")}, nullptr},
        {"English before German", {QStringLiteral("en-US"), QStringLiteral("de-DE")}, nullptr},
        {"only languages without a translation", {QStringLiteral("sw-KE"), QStringLiteral("sw")}, nullptr},
        {"no language at all", {}, nullptr},
        {"German", {QStringLiteral("de")}, "de"},
        {"Austrian German", {QStringLiteral("de-AT"), QStringLiteral("de")}, "de"},
        {"an untranslated language, then Canadian French",
         {QStringLiteral("sw-KE"), QStringLiteral("fr-CA")},
         "fr"},
        {"French before German", {QStringLiteral("fr-FR"), QStringLiteral("de-DE")}, "fr"},
        // The one translation named for its country, as is Qt's own.
        {"Brazilian Portuguese", {QStringLiteral("pt-BR"), QStringLiteral("pt")}, "pt_BR"},
        // The lists below are as QLocale::uiLanguages gives them for LANGUAGE
        // or LANG.
        {"European Portuguese", {QStringLiteral("pt-PT"), QStringLiteral("pt-Latn-PT")}, "pt_PT"},
        // Singapore writes Simplified Chinese, as China does, and reads its
        // translation.
        {"Singapore Chinese", {QStringLiteral("zh-SG"), QStringLiteral("zh-Hans-SG")}, "zh_CN"},
        // Qt lists the C locale after a code it does not know: passed over too.
        {"a code Qt does not know, then Polish",
         {QStringLiteral("csb"), QStringLiteral("C"), QStringLiteral("pl"), QStringLiteral("pl-PL")},
         "pl"},
        {"a code Qt does not know alone", {QStringLiteral("csb"), QStringLiteral("C")}, nullptr},
        {"an explicit C before German", {QStringLiteral("C"), QStringLiteral("de")}, nullptr},
        {"a script not translated, then German",
         {QStringLiteral("sr-latin"), QStringLiteral("sr-Cyrl-RS"), QStringLiteral("sr"),
          QStringLiteral("de")},
         "de"},
        // No other script stands in for one: Simplified Chinese is not read
        // for Traditional.
        {"Traditional Chinese, then Danish",
         {QStringLiteral("zh-TW"), QStringLiteral("zh-Hant-TW"), QStringLiteral("da")},
         Shipped(QStringLiteral("zh_TW")) ? "zh_TW" : "da"},
    };
    const QString english = QStringLiteral("Cancel");
    for (const Case& c : cases) {
        InstallTranslations(*QCoreApplication::instance(), c.languages);
        const QStringList installed = InstalledLanguages();
        const QString qtCancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        RemoveTranslations();
        if (!c.spoken) {
            EXPECT_TRUE(installed.isEmpty()) << c.name << ": " << installed.join(u' ').toStdString();
            EXPECT_EQ(qtCancel, english) << c.name;
            continue;
        }
        // The program's own translation and Qt's, both in that language; Qt's
        // may be for another country of it (Brazilian for European Portuguese).
        EXPECT_EQ(installed.size(), 2) << c.name << ": " << installed.join(u' ').toStdString();
        EXPECT_TRUE(installed.contains(QLatin1String(c.spoken)))
            << c.name << ": " << installed.join(u' ').toStdString();
        EXPECT_TRUE(std::all_of(installed.begin(), installed.end(),
                                [&](const QString& language) {
                                    return QLocale(language).language() ==
                                           QLocale(QLatin1String(c.spoken)).language();
                                }))
            << c.name << ": " << installed.join(u' ').toStdString();
        EXPECT_NE(qtCancel, english) << c.name;
    }
}

}  // namespace
