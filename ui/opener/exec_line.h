// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

// A run of an Exec word's characters that are all quoted or all not, with
// the quoting taken off. Percent signs stay as written: what they mean is
// for the field codes.
struct ExecPiece {
    QString text;
    bool quoted = false;

    bool operator==(const ExecPiece&) const = default;
};

// One word of an Exec line, in the pieces it was written in: each quoted
// part, "" too, and each run of characters between them.
using ExecWord = QList<ExecPiece>;

// The words of an Exec value as the desktop entry rules quote it: words
// end at spaces; inside double quotes any character may stand, and a
// backslash only before " ` $ or itself, which it stands for; outside
// them the reserved characters may not. nullopt for a value that breaks
// these rules or holds a control character.
std::optional<QList<ExecWord>> SplitExec(const QString& exec);

// The program and arguments that the words of an Exec value run for
// target: %f %u %F %U become target, %% a percent sign, the other field
// codes vanish, and so does a word of nothing else; without a target code
// target is appended as the last argument. nullopt for a field code in
// quotes (%% aside), an unknown one, a second target code, %F or %U with
// more in their word, a program made from a field code, or no words.
std::optional<QStringList> ExpandFieldCodes(const QList<ExecWord>& words, const QString& target);

// The program and arguments that an Exec value runs for target, or
// nullopt when it breaks the quoting rules or the field codes' rules.
std::optional<QStringList> ExpandExec(const QString& exec, const QString& target);
