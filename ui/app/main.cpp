// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <malloc.h>

#include <QLocale>

#include <optional>

#include "ui/accessibility/accessibility.h"
#include "ui/app/command_line.h"
#include "ui/app/font_configuration.h"
#include "ui/app/game_app.h"
#include "ui/app/languages.h"
#include "ui/app/start_up_environment.h"
#include "ui/app/start_up_limits.h"
#include "ui/app/start_up_messages.h"
#include "ui/app/start_up_session.h"

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = AnswerCommandLine(argc, argv)) return *status;
    // Qt reads the window system's events on a thread of its own and frees
    // them on this one. With an arena per thread, that churn made memory
    // grow more over the games; one arena, set before any thread starts,
    // grows less, and the program's few threads hardly contend for it.
    mallopt(M_ARENA_MAX, 1);
    CStartUpMessages startUp(argv[0]);
    if (const QString problem = StartUpProblem(PlatformArgument(argc, argv)); !problem.isEmpty())
        startUp.Fail(problem);
    FitThreadsToTheMemoryCheck();
    LoadFontConfiguration();
    for (const QString& bus : LeaveOutSilentBuses())
        startUp.Note(bus);
    std::optional<CNoSessionManager> noSessionManager(std::in_place);
    // A menu bar belongs inside its window, whose fixed size counts it; a
    // desktop's global menu would take it out (and asking the desktop for
    // one is the dearest part of making the bar).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    CGameApp app(argc, argv);
    InstallAccessibility();
    noSessionManager.reset();
    startUp.Release();
    // LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as the desktop sets them.
    InstallTranslations(app, QLocale::system().uiLanguages());
    app.InitInstance();
    return 0;
}
