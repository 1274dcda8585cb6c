// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class QCoreApplication;

// Shows the program in the first of languages (as QLocale::uiLanguages
// gives them, most wanted first) that it has a translation for, or a
// translation of the same language and script for another country, Qt's
// own texts included. A code Qt does not know is passed over, and so is a
// language whose script no installed font writes (Japanese without a CJK
// font): the window shows the next language rather than boxes. English,
// which the program is written in, ends the search, as do an explicit C
// or POSIX and a list with no translated language: then nothing is read.
// The window reads in the direction of the language it speaks: right to
// left in Arabic, Hebrew and Persian, whether Qt's translations are
// installed or not.
void InstallTranslations(QCoreApplication& app, const QStringList& languages);
