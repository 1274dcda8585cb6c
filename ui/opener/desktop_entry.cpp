// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/opener/desktop_entry.h"

#include <algorithm>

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

// Characters that an Exec argument may hold only inside double quotes.
bool IsReserved(QChar c) {
    return QStringView(u" \t\n\"'\\><~|&;$*?#()`").contains(c);
}

// Characters that a backslash may escape inside double quotes.
bool IsQuotedEscape(QChar c) {
    return QStringView(u"\"`$\\").contains(c);
}

}  // namespace

std::optional<DesktopEntry> ParseDesktopEntry(const QByteArray& contents) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(contents);
    if (decoder.hasError()) return std::nullopt;

    static const QRegularExpression keyLine(
        QStringLiteral("^([A-Za-z0-9-]+(?:\\[[^\\[\\]=]+\\])?)[ \\t]*=[ \\t]*(.*)$"));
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
            keysInGroup.clear();
            continue;
        }
        const auto match = keyLine.match(line);
        if (!match.hasMatch() || group.isEmpty()) return std::nullopt;
        const QString key = match.captured(1);
        if (keysInGroup.contains(key)) return std::nullopt;
        keysInGroup.insert(key);
        if (group == u"Desktop Entry") entry.insert(key, match.captured(2));
    }
    if (groups.isEmpty()) return std::nullopt;

    DesktopEntry result;
    const auto type = Unescape(entry.value(QStringLiteral("Type")));
    const auto exec = Unescape(entry.value(QStringLiteral("Exec")));
    const QString hidden = entry.value(QStringLiteral("Hidden"), QStringLiteral("false"));
    if (!type || !exec || (hidden != u"true" && hidden != u"false")) return std::nullopt;
    result.type = *type;
    result.exec = *exec;
    result.hidden = hidden == u"true";
    return result;
}

std::optional<QStringList> ExpandExec(const QString& exec, const QString& target) {
    // A NUL would cut its argument short; no control character belongs in
    // a command line.
    if (std::any_of(exec.cbegin(), exec.cend(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return std::nullopt;
    QStringList args;
    bool targetPlaced = false;
    const qsizetype n = exec.size();
    qsizetype i = 0;
    while (true) {
        while (i < n && exec[i] == u' ')
            ++i;
        if (i == n) break;
        QString arg;
        // An argument made only of dropped field codes disappears; "" stays.
        bool keep = false;
        while (i < n && exec[i] != u' ') {
            const QChar c = exec[i];
            if (c == u'"') {
                keep = true;
                for (++i;; ++i) {
                    if (i == n) return std::nullopt;
                    if (exec[i] == u'"') break;
                    if (exec[i] == u'\\') {
                        if (i + 1 == n || !IsQuotedEscape(exec[i + 1])) return std::nullopt;
                        arg += exec[++i];
                    } else if (exec[i] == u'%') {
                        // Field codes are undefined inside quotes.
                        if (i + 1 == n || exec[i + 1] != u'%') return std::nullopt;
                        arg += exec[++i];
                    } else {
                        arg += exec[i];
                    }
                }
                ++i;
            } else if (c == u'%') {
                if (i + 1 == n) return std::nullopt;
                const QChar code = exec[i + 1];
                // The program itself is never made from a field code.
                if (args.isEmpty() && code != u'%') return std::nullopt;
                const bool standalone = arg.isEmpty() && !keep && (i + 2 == n || exec[i + 2] == u' ');
                i += 2;
                switch (code.unicode()) {
                case u'%':
                    arg += u'%';
                    keep = true;
                    break;
                case u'F':
                case u'U':
                    if (!standalone) return std::nullopt;
                    [[fallthrough]];
                case u'f':
                case u'u':
                    if (targetPlaced) return std::nullopt;
                    targetPlaced = true;
                    arg += target;
                    keep = true;
                    break;
                case u'i':
                case u'c':
                case u'k':
                case u'd':
                case u'D':
                case u'n':
                case u'N':
                case u'v':
                case u'm':
                    break;
                default:
                    return std::nullopt;
                }
            } else if (IsReserved(c)) {
                return std::nullopt;
            } else {
                arg += c;
                keep = true;
                ++i;
            }
        }
        if (keep) args.append(arg);
    }
    if (args.isEmpty()) return std::nullopt;
    if (!targetPlaced) args.append(target);
    return args;
}
