// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a player feels at start, as the desktop sees it: the time from
// starting a program to the first damage of its window on the X server,
// and its resident memory one second after its window was mapped. The
// game runs side by side with its floors, dialogs made the usual Qt way in
// the same tree (empty, with one line of text, and as the table: its size,
// menus and a label, with and without image plugins), in cycles of one
// run each whose order rotates, after a warm-up round; a ratio is taken
// within each cycle, so that the machine's drift between cycles cancels.
// Then the instructions to the first frame of each, in English and in the
// languages asked for (--languages=en,de,ru by default), each program
// showing its texts in that language: counts hold where the times move
// with the machine's load.
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/startup/first_frame_count.h"
#include "bench/startup/font_cache.h"
#include "bench/startup/menu_keys.h"
#include "bench/startup/sample.h"
#include "bench/startup/spawn.h"
#include "bench/startup/window_watch.h"

namespace {

struct Program {
    const char* name;
    const char* shortName;  // in the ratios
    std::vector<std::string> argv;
    std::string windowSize;  // "WxH", as first seen
    std::vector<double> milliseconds;
    std::vector<double> residentKiB;
};

long ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return -1;
}

std::string LoadAverage() {
    std::ifstream file("/proc/loadavg");
    double one = 0, five = 0, fifteen = 0;
    file >> one >> five >> fifteen;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", one, five, fifteen);
    return text;
}

// What follows the measured span is of no interest: no tidy shutdown.
void End(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

[[noreturn]] void Failed(pid_t pid, const std::string& program, const char* what) {
    End(pid);
    std::fprintf(stderr, "startup_bench: %s %s\n", program.c_str(), what);
    std::exit(2);
}

// One start of the program: its first frame and its memory, then it is
// ended.
void RunOnce(WindowWatch& watch, Program& program, bool keep) {
    watch.Reset();
    const Clock::time_point start = Clock::now();
    const pid_t pid = Spawn(program.argv);
    const auto seen = watch.Wait(start + std::chrono::seconds(20));
    if (!seen) Failed(pid, program.argv[0], "showed no window within 20 s");
    std::this_thread::sleep_until(seen->mapped + std::chrono::seconds(1));
    if (program.windowSize.empty()) program.windowSize = watch.MappedSize();
    const long resident = ResidentKiB(pid);
    End(pid);
    if (resident < 0) Failed(pid, program.argv[0], "ended within its first second");
    if (!keep) return;
    program.milliseconds.push_back(std::chrono::duration<double, std::milli>(seen->damaged - start).count());
    program.residentKiB.push_back(static_cast<double>(resident));
}

// File > New game by the keyboard, games times, each after the menu of the
// one before has closed; the growth of resident memory from the first to
// the last, each read once the table has had a moment to settle.
long MenuNewGamesGrowth(WindowWatch& watch, std::vector<std::string> argv, int games) {
    watch.Reset();
    const pid_t pid = Spawn(argv);
    if (!watch.Wait(Clock::now() + std::chrono::seconds(20)))
        Failed(pid, argv[0], "showed no window within 20 s");
    MenuKeys keys(watch.Connection());
    const auto settled = [pid] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return ResidentKiB(pid);
    };
    long first = 0;
    const xcb_window_t table = watch.Mapped();
    for (int i = 0; i < games; ++i) {
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        // Keys typed the moment the last menu closed may find the table not
        // yet active again: a short pause, as a player's, and a retry.
        xcb_window_t menu = 0;
        for (int attempt = 0; attempt < 10 && !menu; ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            keys.AltLetter('f');
            menu = watch.WaitForPopup(true, Clock::now() + std::chrono::milliseconds(300));
        }
        // Drawn, so its keyboard grab is in place too.
        if (!menu || !watch.WaitForDamage(menu, deadline)) Failed(pid, argv[0], "opened no menu on Alt+F");
        keys.Letter('n');
        if (!watch.WaitForPopup(false, deadline)) Failed(pid, argv[0], "kept its menu open after N");
        // The new deal drawn.
        if (!watch.WaitForDamage(table, deadline)) Failed(pid, argv[0], "drew no new game");
        if (i == 0) first = settled();
    }
    const long last = settled();
    End(pid);
    return last - first;
}

void PrintRow(const char* label, const std::vector<double>& values, const char* format,
              const std::string& after = {}) {
    const Summary s = Summarize(values);
    std::printf("  %-34s %4zu ", label, s.n);
    std::printf(format, s.median, s.min, s.max);
    std::printf("%s\n", after.c_str());
}

// A language the programs are counted in: English as the desktop's
// language is unset, any other as its code in LANGUAGE and LC_MESSAGES.
struct Language {
    std::string code;
    std::vector<std::string> environment;
};

// "en,de,ru": English, and two of the game's languages, one in another
// script, whose texts are longer too; then any the user names.
std::vector<Language> Languages(const std::string& codes) {
    std::vector<Language> languages;
    for (std::size_t at = 0; at <= codes.size();) {
        const std::size_t end = std::min(codes.find(',', at), codes.size());
        const std::string code = codes.substr(at, end - at);
        at = end + 1;
        if (code.empty()) continue;
        if (code == "en")
            languages.push_back({code, {}});
        else
            languages.push_back({code, {"LANGUAGE=" + code, "LC_MESSAGES=" + code + ".UTF-8"}});
    }
    return languages;
}

// Whether the floors, and so the game of the same tree, have a translation
// for language: without one they show English, and the count says nothing
// of the language's script.
bool Translated(const std::string& probe, const Language& language) {
    if (language.environment.empty()) return true;
    const pid_t pid = Spawn({probe, "--translated"}, language.environment);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void PrintRatio(const char* label, const std::vector<double>& of, const std::vector<double>& to) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < of.size(); ++i)
        ratios.push_back(of[i] / to[i]);
    const Summary s = Summarize(ratios);
    std::printf("  %-34s %4zu %8.3f %8.3f %8.3f", label, s.n, s.median, s.min, s.max);
    if (const auto interval = MedianInterval(ratios))
        std::printf("   [%.3f, %.3f]\n", interval->first, interval->second);
    else
        std::printf("   (too few cycles)\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args;
    std::string codes = "en,de,ru";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--languages=", 0) == 0)
            codes = arg.substr(12);
        else
            args.push_back(arg);
    }
    if (args.size() < 2) {
        std::fprintf(stderr,
                     "usage: %s [--languages=en,de,ru] GAME DIALOG_PROBE [CYCLES [NEW_GAMES [COUNTS]]]\n",
                     argv[0]);
        return 2;
    }
    const int cycles = args.size() > 2 ? std::atoi(args[2].c_str()) : 30;
    const int newGames = args.size() > 3 ? std::atoi(args[3].c_str()) : 2000;
    const int counts = args.size() > 4 ? std::atoi(args[4].c_str()) : 3;
    const std::vector<Language> languages = Languages(codes);

    for (const std::string& folder : FontFoldersWithoutValidCache())
        std::printf("warning: the font cache of %s is not valid: run fc-cache, or each start rescans it\n",
                    folder.c_str());
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    sched_getaffinity(0, sizeof cpus, &cpus);
    const int usable = CPU_COUNT(&cpus);
    const std::string loadBefore = LoadAverage();
    if (std::atof(loadBefore.c_str()) > usable)
        std::printf("warning: load %s is above the %d CPUs this bench may use: figures will spread\n",
                    loadBefore.c_str(), usable);

    WindowWatch watch;
    const std::string probe = args[1];
    // The table floor: a dialog made the usual Qt way, as large as the
    // game's window, with its menus and a label; and the same loading no
    // image plugin, as the game loads none. Their size is the game's,
    // which the warm-up round tells, starting the game first.
    const std::vector<std::string> table = {probe, "--menus", "--label", "--size"};
    std::vector<Program> programs{{"game", "game", {args[0]}, {}, {}, {}},
                                  {"empty dialog", "empty", {probe}, {}, {}, {}},
                                  {"dialog with one label", "label", {probe, "--label"}, {}, {}, {}},
                                  {"table floor (menus, label, size)", "table floor", {}, {}, {}, {}},
                                  {"table floor, no image plugin", "no plugin floor", {}, {}, {}, {}}};
    const std::size_t count = programs.size();
    const auto sizeFloors = [&] {
        std::vector<std::string> floor = table;
        floor.push_back(programs[0].windowSize);
        programs[count - 2].argv = floor;
        floor.push_back("--no-image-plugins");
        programs[count - 1].argv = floor;
    };
    for (int i = -1; i < cycles; ++i) {
        for (std::size_t k = 0; k < count; ++k) {
            RunOnce(watch, programs[(i + 1 + k) % count], i >= 0);
            if (programs.back().argv.empty()) sizeFloors();
        }
    }
    const std::string loadAfter = LoadAverage();

    const Program& game = programs[0];
    std::printf(
        "start-up on an X display: %d cycles of the %zu programs in rotating order after a warm-up "
        "round, on %d CPUs; load average %s before, %s after\n",
        cycles, count, usable, loadBefore.c_str(), loadAfter.c_str());
    std::printf("%-36s %4s %8s %8s %8s\n", "first frame (X damage), ms", "n", "median", "min", "max");
    for (const Program& p : programs)
        PrintRow(p.name, p.milliseconds, "%8.1f %8.1f %8.1f");
    std::printf("%-36s %4s %8s %8s %8s\n", "memory 1 s after map, KiB", "n", "median", "min", "max");
    for (const Program& p : programs)
        PrintRow(p.name, p.residentKiB, "%8.0f %8.0f %8.0f");
    std::printf("%-36s %4s %8s %8s %8s   %s\n", "ratios within a cycle", "n", "median", "min", "max",
                "95% interval of the median");
    for (std::size_t k = 1; k < count; ++k) {
        const std::string time = "first frame, game / " + std::string(programs[k].shortName);
        PrintRatio(time.c_str(), game.milliseconds, programs[k].milliseconds);
    }
    for (std::size_t k = 1; k < count; ++k) {
        const std::string memory = "memory, game / " + std::string(programs[k].shortName);
        PrintRatio(memory.c_str(), game.residentKiB, programs[k].residentKiB);
    }

    // Counts, in English as the times and in the languages asked for, each
    // against floors showing their texts in the same language.
    std::printf("instructions to the first frame (callgrind, main thread), M: %d runs each%s\n", counts,
                counts ? "" : ", none asked for");
    for (const Language& language : languages) {
        if (!counts) break;
        if (!Translated(probe, language)) {
            std::printf("%s: no translation in this tree, not counted\n", language.code.c_str());
            continue;
        }
        std::vector<std::vector<double>> millions(count);
        for (int i = 0; i < counts; ++i) {
            for (std::size_t k = 0; k < count; ++k) {
                const std::size_t p = (i + k) % count;
                const auto counted = InstructionsToFirstFrame(programs[p].argv, language.environment);
                if (!counted) {
                    std::fprintf(stderr, "startup_bench: %s drew no first frame under callgrind\n",
                                 programs[p].argv[0].c_str());
                    return 2;
                }
                millions[p].push_back(*counted / 1e6);
            }
        }
        const std::string name = "in " + language.code;
        std::printf("%-36s %4s %8s %8s %8s   %s\n", name.c_str(), "n", "median", "min", "max", "game / it");
        for (std::size_t k = 0; k < count; ++k) {
            char ratio[16] = "";
            if (k)
                std::snprintf(ratio, sizeof ratio, "   %.3f",
                              Summarize(millions[0]).median / Summarize(millions[k]).median);
            PrintRow(programs[k].name, millions[k], "%8.2f %8.2f %8.2f", ratio);
        }
    }

    // Many games played one after another must not make the game heavier.
    constexpr long kGrowthBoundKiB = 256;
    const long growth = MenuNewGamesGrowth(watch, {args[0]}, newGames);
    std::printf("resident memory over %d New games through the menu by keyboard: %+ld KiB (bound %ld KiB)\n",
                newGames, growth, kGrowthBoundKiB);
    if (growth > kGrowthBoundKiB) {
        std::printf("error: memory grew beyond the bound\n");
        return 1;
    }
    return 0;
}
