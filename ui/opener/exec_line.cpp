// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/opener/exec_line.h"

#include <algorithm>

namespace {

// Characters that an Exec argument may hold only inside double quotes.
bool IsReserved(QChar c) {
    return QStringView(u" \t\n\"'\\><~|&;$*?#()`").contains(c);
}

// Characters that a backslash may escape inside double quotes.
bool IsQuotedEscape(QChar c) {
    return QStringView(u"\"`$\\").contains(c);
}

// The text of a new piece, or of the last one when both are unquoted.
QString& PieceText(ExecWord& word, bool quoted) {
    if (quoted || word.isEmpty() || word.last().quoted) word.append(ExecPiece{{}, quoted});
    return word.last().text;
}

}  // namespace

std::optional<QList<ExecWord>> SplitExec(const QString& exec) {
    // A NUL would cut its argument short; no control character belongs in
    // a command line.
    if (std::any_of(exec.cbegin(), exec.cend(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return std::nullopt;
    QList<ExecWord> words;
    const qsizetype n = exec.size();
    qsizetype i = 0;
    while (true) {
        while (i < n && exec[i] == u' ')
            ++i;
        if (i == n) break;
        ExecWord word;
        while (i < n && exec[i] != u' ') {
            const QChar c = exec[i];
            if (c == u'"') {
                QString& text = PieceText(word, true);
                for (++i;; ++i) {
                    if (i == n) return std::nullopt;
                    if (exec[i] == u'"') break;
                    if (exec[i] == u'\\') {
                        if (i + 1 == n || !IsQuotedEscape(exec[i + 1])) return std::nullopt;
                        ++i;
                    }
                    text += exec[i];
                }
                ++i;
            } else if (IsReserved(c)) {
                return std::nullopt;
            } else {
                PieceText(word, false) += c;
                ++i;
            }
        }
        words.append(word);
    }
    return words;
}

std::optional<QStringList> ExpandFieldCodes(const QList<ExecWord>& words, const QString& target) {
    QStringList args;
    bool targetPlaced = false;
    for (const ExecWord& word : words) {
        QString arg;
        // A word made only of dropped field codes disappears; "" stays.
        bool keep = false;
        for (qsizetype p = 0; p < word.size(); ++p) {
            const QString& text = word[p].text;
            const qsizetype n = text.size();
            if (word[p].quoted) {
                keep = true;
                for (qsizetype i = 0; i < n; ++i) {
                    // Field codes are undefined inside quotes.
                    if (text[i] == u'%' && (++i == n || text[i] != u'%')) return std::nullopt;
                    arg += text[i];
                }
                continue;
            }
            for (qsizetype i = 0; i < n; ++i) {
                if (text[i] != u'%') {
                    arg += text[i];
                    keep = true;
                    continue;
                }
                if (i + 1 == n) return std::nullopt;
                const QChar code = text[++i];
                // The program itself is never made from a field code.
                if (args.isEmpty() && code != u'%') return std::nullopt;
                const bool standalone = arg.isEmpty() && !keep && i + 1 == n && p + 1 == word.size();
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
            }
        }
        if (keep) args.append(arg);
    }
    if (args.isEmpty()) return std::nullopt;
    if (!targetPlaced) args.append(target);
    return args;
}

std::optional<QStringList> ExpandExec(const QString& exec, const QString& target) {
    const auto words = SplitExec(exec);
    return words ? ExpandFieldCodes(*words, target) : std::nullopt;
}
