// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// One text of the sources as a translation file lists it.
struct SourceText {
    QByteArray context;
    QByteArray source;
    bool counted = false;  // translated with a count
};

// The texts of the translation file at path; empty when it cannot be read.
std::vector<SourceText> ReadSourceTexts(const QString& path);

// Every translation of the file at path, each plural form apart.
QStringList ReadTranslations(const QString& path);

// The languages the program has a translation for, as their files name
// them ("de", "pt_BR"), from its resources.
std::vector<QString> TranslatedLanguages();

// Installs the program's translation for language as the program does at
// start, and removes it again when it goes.
class InstalledLanguage {
public:
    explicit InstalledLanguage(const QString& language);
    ~InstalledLanguage();
    InstalledLanguage(const InstalledLanguage&) = delete;
    InstalledLanguage& operator=(const InstalledLanguage&) = delete;
};
