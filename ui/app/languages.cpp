// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app/languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

void InstallTranslations(QCoreApplication& app, const QStringList& languages) {
    for (const QString& language : languages) {
        const QLocale::Language spoken = QLocale(language).language();
        if (spoken == QLocale::English || spoken == QLocale::C) return;
        // "de-AT" is looked for as tarvo_de_AT.qm, then tarvo_de.qm.
        QString name = language;
        name.replace(u'-', u'_');
        auto program = std::make_unique<QTranslator>(&app);
        if (!program->load(QStringLiteral("tarvo_") + name, QStringLiteral(":/i18n"))) continue;
        // Qt's texts (the buttons of a message box, a text's context menu) in
        // the language the program speaks, which the translation names.
        auto qt = std::make_unique<QTranslator>(&app);
        if (qt->load(QStringLiteral("qtbase_") + program->language(),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt.release());
        QCoreApplication::installTranslator(program.release());
        return;
    }
}
