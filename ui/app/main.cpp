// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fontconfig/fontconfig.h>

#include <thread>

#include "ui/app/game_app.h"
#include "ui/app/start_up_messages.h"

int main(int argc, char* argv[]) {
    // Reading the font configuration is a quarter of the start and needs
    // nothing of Qt: it runs while the application connects to the display,
    // and Qt's own FcInit then finds it done.
    std::thread fonts([] { FcInit(); });
    CStartUpMessages startUp(argv[0]);
    // A menu bar belongs inside its window, whose fixed size counts it; a
    // desktop's global menu would take it out (and asking the desktop for
    // one is the dearest part of making the bar).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    CGameApp app(argc, argv);
    fonts.join();
    startUp.Release();
    app.InitInstance();
    return 0;
}
