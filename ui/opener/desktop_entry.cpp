// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/opener/desktop_entry.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

namespace {

// The general escapes of string values.
std::optional<QString> Unescape(const QString& raw) {
    QString out;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != u'\\') {
            out += raw[i];
            continue;
        }
        // The increment steps onto the escaped character, so it is never read as the start of
        // another escape: two backslashes and an s give a backslash and an s, not a backslash and
        // a space. A backslash at the very end escapes nothing and fails the value.
        if (++i == raw.size()) return std::nullopt;
        switch (raw[i].unicode()) {
        case u's':
            out += u' ';
            break;
        case u'n':
            out += u'\n';
            break;
        case u't':
            out += u'\t';
            break;
        case u'r':
            out += u'\r';
            break;
        case u'\\':
            out += u'\\';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

}  // namespace

std::optional<DesktopEntry> ParseDesktopEntry(const QByteArray& contents) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(contents);
    if (decoder.hasError()) return std::nullopt;

    static const QRegularExpression keyLine(
        QStringLiteral("^([A-Za-z0-9-]+(?:\\[[^\\[\\]=]+\\])?)[ \\t]*=[ \\t]*(.*)$"));
    // Printable ASCII without the square brackets, which are the gaps at 5B and 5D.
    static const QRegularExpression groupLine(QStringLiteral("^\\[([\\x20-\\x5A\\x5C\\x5E-\\x7E]+)\\]$"));

    QSet<QString> groups;
    QString group;
    QHash<QString, QString> entry;
    QSet<QString> keysInGroup;
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
        if (const auto match = groupLine.match(line); match.hasMatch()) {
            group = match.captured(1);
            if (groups.isEmpty() && group != u"Desktop Entry") return std::nullopt;
            if (groups.contains(group)) return std::nullopt;
            groups.insert(group);
            // Keys must be unique only within their group, so a later group may have its own Exec.
            keysInGroup.clear();
            continue;
        }
        const auto match = keyLine.match(line);
        if (!match.hasMatch() || group.isEmpty()) return std::nullopt;
        const QString key = match.captured(1);
        if (keysInGroup.contains(key)) return std::nullopt;
        keysInGroup.insert(key);
        // Lines of other groups are checked but not kept, so they cannot replace the main entry's
        // values.
        if (group == u"Desktop Entry") entry.insert(key, match.captured(2));
    }
    if (groups.isEmpty()) return std::nullopt;

    DesktopEntry result;
    // A missing key gives an empty string, not a failure; OpenWithBrowser then turns down the
    // empty type, and ExpandExec an Exec without words.
    const auto type = Unescape(entry.value(QStringLiteral("Type")));
    // This undoes only the outer layer of escapes: "\\$" in the file becomes "\$" here, and
    // SplitExec makes that a plain $.
    const auto exec = Unescape(entry.value(QStringLiteral("Exec")));
    // Compared as written, so even a trailing space after true fails the file.
    const QString hidden = entry.value(QStringLiteral("Hidden"), QStringLiteral("false"));
    if (!type || !exec || (hidden != u"true" && hidden != u"false")) return std::nullopt;
    result.type = *type;
    result.exec = *exec;
    result.hidden = hidden == u"true";
    return result;
}
