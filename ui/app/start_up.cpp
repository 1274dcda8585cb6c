// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app/start_up.h"

#include <malloc.h>

#include <QString>
#include <QStringList>

#include <cstdlib>
#include <optional>

#include "ui/app/command_line.h"
#include "ui/app/font_configuration.h"
#include "ui/app/game_app.h"
#include "ui/app/start_up_environment.h"
#include "ui/app/start_up_limits.h"
#include "ui/app/start_up_messages.h"
#include "ui/app/start_up_session.h"

std::unique_ptr<CGameApp> StartUp(int& argc, char** argv) {
    if (const std::optional<int> status = AnswerCommandLine(argc, argv)) std::exit(*status);
    // Qt reads the window system's events on a thread of its own and frees
    // them on this one. With an arena per thread, that churn made memory
    // grow more over the games; one arena, set before any thread starts,
    // grows less, and the program's few threads hardly contend for it.
    mallopt(M_ARENA_MAX, 1);
    CStartUpMessages messages(argv[0]);
    if (const QString problem = StartUpProblem(PlatformArgument(argc, argv)); !problem.isEmpty())
        messages.Fail(problem);
    FitThreadsToTheMemoryCheck();
    LoadFontConfiguration();
    for (const QString& bus : LeaveOutSilentBuses())
        messages.Note(bus);
    std::unique_ptr<CGameApp> app;
    {
        const CNoSessionManager noSessionManager;
        app = std::make_unique<CGameApp>(argc, argv);
    }
    messages.Release();
    return app;
}
