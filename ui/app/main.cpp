// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QLocale>

#include <memory>

#include "ui/accessibility/accessibility.h"
#include "ui/app/game_app.h"
#include "ui/app/languages.h"
#include "ui/app/start_up.h"

int main(int argc, char* argv[]) {
    // A menu bar belongs inside its window, whose fixed size counts it; a
    // desktop's global menu would take it out (and asking the desktop for
    // one is the dearest part of making the bar).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    const std::unique_ptr<CGameApp> app = StartUp(argc, argv);
    InstallAccessibility();
    // LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as the desktop sets them.
    InstallTranslations(*app, QLocale::system().uiLanguages());
    app->InitInstance();
    return 0;
}
