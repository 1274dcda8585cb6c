// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_app.h"

int main(int argc, char* argv[]) {
    CGameApp app(argc, argv);
    app.InitInstance();
    return 0;
}
