// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/random_source.h"

#include <cstdlib>
#include <ctime>

void CRuntimeRandom::Seed() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

int CRuntimeRandom::Draw() {
    return std::rand();
}
