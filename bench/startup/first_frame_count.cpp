// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/startup/first_frame_count.h"

#include "bench/startup/spawn.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

// The dump's total, once callgrind has written it whole: the line comes
// last.
std::optional<double> Total(const std::filesystem::path& dump) {
    std::ifstream file(dump);
    for (std::string line; std::getline(file, line);) {
        if (line.rfind("totals: ", 0) == 0) return std::stod(line.substr(8));
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> InstructionsToFirstFrame(const std::vector<std::string>& argv,
                                               const std::vector<std::string>& environment) {
    char folder[] = "/tmp/startup_bench.XXXXXX";
    if (!mkdtemp(folder)) return std::nullopt;
    const std::filesystem::path out = std::filesystem::path(folder) / "callgrind.out";
    // The first dump of the first thread, taken when the first paint and
    // flush of a window returns.
    std::vector<std::string> args{"valgrind", "--tool=callgrind", "--separate-threads=yes",
                                  "--dump-after=QWidgetRepaintManager::paintAndFlush*",
                                  "--callgrind-out-file=" + out.string()};
    args.insert(args.end(), argv.begin(), argv.end());
    const pid_t pid = Spawn(args, environment);
    std::optional<double> total;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    bool ended = false;
    while (!total && !ended && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        total = Total(out.string() + ".1-01");
        ended = waitpid(pid, nullptr, WNOHANG) == pid;
    }
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    std::filesystem::remove_all(folder);
    return total;
}
