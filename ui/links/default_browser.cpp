// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/links/default_browser.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include "ui/links/small_file.h"

namespace {

// mimeapps.list files in the order of precedence, the desktop-specific
// one of each folder before the common one.
QStringList MimeAppsLists() {
    const QStringList desktops =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").toLower().split(u':', Qt::SkipEmptyParts);
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    folders += QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    QStringList lists;
    for (const QString& folder : folders) {
        for (const QString& desktop : desktops)
            lists.append(folder + u'/' + desktop + QStringLiteral("-mimeapps.list"));
        lists.append(folder + QStringLiteral("/mimeapps.list"));
    }
    return lists;
}

// The desktop ids a mimeapps.list names as defaults for mimeType. Lines
// that are not key=value are skipped: the file only gives names, and a
// name leads to nothing but a file of its own that has to parse.
QStringList DefaultsFor(const QString& listPath, const QString& mimeType) {
    const auto contents = ReadSmallFile(listPath);
    if (!contents)
        return {};
    bool inDefaults = false;
    for (const QByteArray& raw : contents->split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[')) {
            inDefaults = line == u"[Default Applications]";
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (!inDefaults || eq < 0 || line.left(eq).trimmed() != mimeType)
            continue;
        return line.mid(eq + 1).split(u';', Qt::SkipEmptyParts);
    }
    return {};
}

std::optional<QString> LocateEntry(QString id) {
    id = id.trimmed();
    // An id is a file name; it must not lead out of the applications folder.
    if (!id.endsWith(u".desktop") || id.contains(u'/') || id.startsWith(u'.'))
        return std::nullopt;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        const QFileInfo info(folder + u'/' + id);
        if (info.isFile())
            return info.filePath();
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> DefaultBrowserEntry() {
    const QStringList lists = MimeAppsLists();
    for (const QString& mimeType : {QStringLiteral("x-scheme-handler/http"), QStringLiteral("text/html")}) {
        for (const QString& list : lists) {
            for (const QString& id : DefaultsFor(list, mimeType)) {
                if (auto path = LocateEntry(id))
                    return path;
            }
        }
    }
    return std::nullopt;
}
