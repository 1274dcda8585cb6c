// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures what a player feels at start: the time from starting the game
// to its first painted frame and its resident memory there, side by side
// with an empty dialog built in the same tree (and the same dialog with one
// line of text), in alternating runs; then
// the memory growth over many New games.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double milliseconds;
    std::map<std::string, long> figures;  // "rss_kib" and the like, from the probe
};

Run Start(const std::string& program, const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) std::exit(2);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // Qt's warnings would only interleave with the figures.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    const auto begin = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", program.c_str());
        std::exit(2);
    }
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    close(out[0]);
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", program.c_str());
        std::exit(2);
    }

    Run run{std::chrono::duration<double, std::milli>(end - begin).count(), {}};
    char key[64];
    long value;
    for (const char* line = text.c_str(); std::sscanf(line, "%63s %ld", key, &value) == 2;) {
        run.figures[key] = value;
        line = std::strchr(line, '\n');
        if (!line) break;
        ++line;
    }
    return run;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s GAME_PROBE EMPTY_DIALOG_PROBE [RUNS] [NEW_GAMES]\n", argv[0]);
        return 2;
    }
    const std::string game = argv[1];
    const std::string empty = argv[2];
    const int runs = argc > 3 ? std::atoi(argv[3]) : 30;
    const int newGames = argc > 4 ? std::atoi(argv[4]) : 2000;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    struct Side {
        std::string program;
        std::vector<std::string> args;
        std::vector<double> ms, rss;
    };
    std::vector<Side> sides{{game, {}, {}, {}}, {empty, {}, {}, {}}, {empty, {"--label"}, {}, {}}};
    // One warm-up each, so none pays for a cold file cache.
    for (const Side& side : sides) Start(side.program, side.args);
    for (int i = 0; i < runs; ++i) {
        // Rotate which goes first, so drift hits all alike.
        for (std::size_t k = 0; k < sides.size(); ++k) {
            Side& side = sides[(i + k) % sides.size()];
            const Run run = Start(side.program, side.args);
            side.ms.push_back(run.milliseconds);
            side.rss.push_back(static_cast<double>(run.figures.at("rss_kib")));
        }
    }
    const Run growth = Start(game, {"--new-games", std::to_string(newGames)});
    const long first = growth.figures.at("rss_after_first_kib");
    const long last = growth.figures.at("rss_after_last_kib");

    std::printf("platform %s, %d runs each\n", std::getenv("QT_QPA_PLATFORM"), runs);
    const Side& g = sides[0];
    const Side& e = sides[1];
    const Side& l = sides[2];
    std::printf("start-up to first frame: game %.1f ms, empty dialog %.1f ms, ratio %.3f\n",
                Median(g.ms), Median(e.ms), Median(g.ms) / Median(e.ms));
    std::printf("  against a dialog with one label (%.1f ms): ratio %.3f\n", Median(l.ms),
                Median(g.ms) / Median(l.ms));
    std::printf("resident memory at first frame: game %.0f KiB, empty dialog %.0f KiB, ratio %.3f\n",
                Median(g.rss), Median(e.rss), Median(g.rss) / Median(e.rss));
    std::printf("  against a dialog with one label (%.0f KiB): ratio %.3f\n", Median(l.rss),
                Median(g.rss) / Median(l.rss));
    std::printf("memory over %d New games: %ld KiB after the first, %ld KiB after the last, growth %ld KiB\n",
                newGames, first, last, last - first);
    return 0;
}
