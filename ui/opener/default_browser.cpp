// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/opener/default_browser.h"

#include <QByteArrayView>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QStringList>
#include <QStringTokenizer>

#include "ui/opener/small_file.h"

namespace {

// The search runs in the window's thread while the player waits, so every
// list it takes from the environment or a file is cut far beyond what any
// real desktop has: a desktop names itself a few times, a system has a few
// dozen folders, a default names a few programs. Whatever the environment
// holds, the search then ends in milliseconds.
constexpr qsizetype kMaxDesktops = 8;
constexpr qsizetype kMaxFolders = 64;
constexpr qsizetype kMaxIdsPerDefault = 8;
constexpr qsizetype kMaxIdsLookedUp = 64;
// Of all mimeapps.list files together, a desktop's few have some kilobytes.
constexpr qint64 kMaxListBytes = 256 * 1024;

// The defaults of the two types whose default is the browser; web pages
// count only where no list gives a handler for the scheme.
struct BrowserDefaults {
    QStringList http;
    QStringList html;
};

QStringList FirstFolders(QStandardPaths::StandardLocation location) {
    return QStandardPaths::standardLocations(location).mid(0, kMaxFolders);
}

// mimeapps.list files in the order of precedence, the desktop-specific
// one of each folder before the common one.
QStringList MimeAppsLists() {
    QStringList desktops;
    const QString current = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    for (const QStringView desktop : QStringTokenizer(current, u':', Qt::SkipEmptyParts)) {
        if (desktops.size() == kMaxDesktops) break;
        desktops.append(desktop.toString().toLower());
    }
    const QStringList folders = FirstFolders(QStandardPaths::GenericConfigLocation) +
                                FirstFolders(QStandardPaths::ApplicationsLocation);
    QStringList lists;
    for (const QString& folder : folders) {
        for (const QString& desktop : desktops)
            lists.append(folder + u'/' + desktop + QStringLiteral("-mimeapps.list"));
        lists.append(folder + QStringLiteral("/mimeapps.list"));
    }
    return lists;
}

QStringList Ids(QByteArrayView value) {
    QStringList ids;
    while (!value.isEmpty() && ids.size() < kMaxIdsPerDefault) {
        qsizetype end = value.indexOf(';');
        if (end < 0) end = value.size();
        if (end > 0) ids.append(QString::fromUtf8(value.first(end)).trimmed());
        value = value.sliced(qMin(end + 1, value.size()));
    }
    return ids;
}

// The desktop ids a mimeapps.list names as defaults for each browser type,
// from the first line for each. Lines that are not key=value are skipped: the
// file only gives names, and a name leads to nothing but a file of its own
// that has to parse. Read as bytes, line by line, without copies.
BrowserDefaults DefaultsIn(QByteArrayView text) {
    BrowserDefaults defaults;
    bool httpFound = false;
    bool htmlFound = false;
    bool inDefaults = false;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0) end = text.size();
        const QByteArrayView line = text.sliced(start, end - start).trimmed();
        start = end + 1;
        if (line.startsWith('[')) {
            inDefaults = line == "[Default Applications]";
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (!inDefaults || eq < 0) continue;
        const QByteArrayView key = line.first(eq).trimmed();
        if (!httpFound && key == "x-scheme-handler/http") {
            httpFound = true;
            defaults.http = Ids(line.sliced(eq + 1));
        } else if (!htmlFound && key == "text/html") {
            htmlFound = true;
            defaults.html = Ids(line.sliced(eq + 1));
        }
        if (httpFound && htmlFound) break;
    }
    return defaults;
}

// The installed entry for the first of ids that has one. Each id is looked
// up once, and no more than kMaxIdsLookedUp in all.
class EntryFinder {
public:
    std::optional<QString> FirstInstalled(const QStringList& ids) {
        for (const QString& id : ids) {
            if (m_tried.size() == kMaxIdsLookedUp) return std::nullopt;
            if (m_tried.contains(id)) continue;
            m_tried.insert(id);
            if (auto path = Locate(id)) return path;
        }
        return std::nullopt;
    }

private:
    std::optional<QString> Locate(const QString& id) const {
        // An id is a file name; it must not lead out of the applications folder.
        if (!id.endsWith(u".desktop") || id.contains(u'/') || id.startsWith(u'.')) return std::nullopt;
        for (const QString& folder : m_folders) {
            const QFileInfo info(folder + u'/' + id);
            if (info.isFile()) return info.filePath();
        }
        return std::nullopt;
    }

    const QStringList m_folders = FirstFolders(QStandardPaths::ApplicationsLocation);
    QSet<QString> m_tried;
};

}  // namespace

std::optional<QString> DefaultBrowserEntry() {
    EntryFinder finder;
    // Each list is read once, its web page defaults kept for after the
    // scheme's have been looked for in every list.
    QList<QStringList> html;
    qint64 bytesLeft = kMaxListBytes;
    for (const QString& list : MimeAppsLists()) {
        if (bytesLeft <= 0) break;
        const auto contents = ReadSmallFile(list);
        if (!contents) continue;
        bytesLeft -= contents->size();
        BrowserDefaults defaults = DefaultsIn(*contents);
        if (auto path = finder.FirstInstalled(defaults.http)) return path;
        html.append(std::move(defaults.html));
    }
    for (const QStringList& ids : html) {
        if (auto path = finder.FirstInstalled(ids)) return path;
    }
    return std::nullopt;
}
