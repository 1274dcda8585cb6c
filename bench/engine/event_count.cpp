// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays a fixed number of games, for instruction counts that do not depend
// on the machine's load:
//   valgrind --tool=callgrind --toggle-collect=main tarvo_engine_count 2000
// then divide the instructions by the events printed.
#include <cstdio>
#include <cstdlib>

#include "bench/engine/table.h"

namespace {

long long PlayGames(Table& table, int games) {
    long long events = 0;
    for (int i = 0; i < games; ++i)
        events += table.PlayGame();
    return events;
}

}  // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 1000;
    Table table(1);
    const long long events = PlayGames(table, games);
    std::printf("%d games, %lld events\n", games, events);
    return 0;
}
