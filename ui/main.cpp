// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_app.h"
#include "start_up_messages.h"

int main(int argc, char* argv[]) {
    CStartUpMessages startUp(argv[0]);
    CGameApp app(argc, argv);
    startUp.Release();
    app.InitInstance();
    return 0;
}
