// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/translations/translated_sources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>

#include "ui/app/languages.h"

namespace {

// An element's text, a character the file cannot hold as it is written as
// <byte value="xd"/>.
QString ReadText(QXmlStreamReader& xml, QLatin1String element) {
    QString text;
    // The loop ends at the end tag of the element itself, so the end tag of a nested byte is
    // passed over and the text after it still counts.
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != element) {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        // Broken or cut-off XML never delivers the end tag, and without this check the loop would
        // not stop.
        if (xml.atEnd()) break;
    }
    return text;
}

}  // namespace

std::vector<SourceText> ReadSourceTexts(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    std::vector<SourceText> texts;
    QByteArray context;
    bool counted = false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // The name stands before its messages in the file, so it is kept and given to each source
        // until the next name comes.
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText().toUtf8();
        else if (xml.name() == QLatin1String("message"))
            counted = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        else if (xml.name() == QLatin1String("source"))
            texts.push_back({context, ReadText(xml, QLatin1String("source")).toUtf8(), counted});
    }
    return texts;
}

QStringList ReadTranslations(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList translations;
    bool counted = false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("message"))
            counted = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        else if (xml.name() == QLatin1String("numerusform"))
            translations << ReadText(xml, QLatin1String("numerusform"));
        else if (xml.name() == QLatin1String("translation") && !counted)
            translations << ReadText(xml, QLatin1String("translation"));
    }
    return translations;
}

std::vector<QString> TranslatedLanguages() {
    std::vector<QString> languages;
    for (QString name : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("tarvo_*.qm")})) {
        // "tarvo_pt_BR.qm" loses its last three characters, then its first six, which leaves
        // "pt_BR".
        name.chop(3);
        languages.push_back(name.mid(6));
    }
    return languages;
}

InstalledLanguage::InstalledLanguage(const QString& language) {
    QString tag = language;
    // "pt_BR" is passed on as "pt-BR"; replace changes the copy, not the caller's string.
    InstallTranslations(*QCoreApplication::instance(), {tag.replace(u'_', u'-')});
}

InstalledLanguage::~InstalledLanguage() {
    // Takes every translator the application owns, whoever installed it, so two of these objects
    // alive at once would undo each other. The list is a copy, which the deletes do not disturb.
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    // The direction and the font back to English's.
    InstallTranslations(*QCoreApplication::instance(), {});
}
