// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialog_layer/mnemonic_text.h"

#include <QKeySequence>

// Turns the & marks of a label into shown text and shortcut, && being a literal &: "&Save &&
// Close" shows as "Save & Close" and its key is S with Alt.
QString WithoutMnemonic(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

QString MnemonicKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&')
            return QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + text[i + 1];
        // Passes the pair's second & as well, or "A&&B" would yield B.
        ++i;
    }
    return {};
}
