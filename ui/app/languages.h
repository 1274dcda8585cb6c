// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class QCoreApplication;

// Shows the program in the first of languages (as QLocale::uiLanguages
// gives them, most wanted first) that it has a translation for, Qt's own
// texts included. English, which the program is written in, ends the
// search, as does a list with no translated language: then nothing is read.
void InstallTranslations(QCoreApplication& app, const QStringList& languages);
