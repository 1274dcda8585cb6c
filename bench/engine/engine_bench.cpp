// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Complete random games per second, and the cost of one event, with a view
// that draws nothing: the rules' own work is all that is measured.
#include <benchmark/benchmark.h>

#include "bench/engine/table.h"

namespace {

void CompleteGames(benchmark::State& bench) {
    Table table(1);
    std::int64_t events = 0;
    for (auto _ : bench)
        events += table.PlayGame();
    bench.SetItemsProcessed(bench.iterations());
    bench.counters["events/game"] = static_cast<double>(events) / static_cast<double>(bench.iterations());
}
BENCHMARK(CompleteGames);

void OneEvent(benchmark::State& bench) {
    Table table(2);
    table.view.OpenTable();
    table.game.StartNewGame();
    for (auto _ : bench) {
        PlayRandomEvent(table.game, table.state, table.view, table.choices);
        if (table.view.Closed()) {
            table.view.OpenTable();
            table.game.StartNewGame();
        }
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(OneEvent);

}  // namespace

BENCHMARK_MAIN();
