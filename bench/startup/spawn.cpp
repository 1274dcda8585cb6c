// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/startup/spawn.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// The pointers lead into the strings' own buffers, so the vector must outlive them and stay
// unchanged while they are used.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    // The spawn call takes no lengths: a null pointer ends each array.
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

pid_t Spawn(std::vector<std::string> args, const std::vector<std::string>& variables) {
    std::vector<std::string> environment = variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view inherited(*variable);
        // The name keeps its '=', so that setting "LANG=de" replaces an inherited "LANG=en" but
        // leaves "LANGUAGE=en" alone.
        const std::string_view name = inherited.substr(0, inherited.find('=') + 1);
        if (std::none_of(variables.begin(), variables.end(),
                         [&](const std::string& set) { return set.rfind(name, 0) == 0; }))
            environment.emplace_back(inherited);
    }
    // Only now that the environment is complete: adding to it later could move its strings and
    // leave these pointers dangling.
    std::vector<char*> argv = Pointers(args);
    std::vector<char*> envp = Pointers(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Applied in the child alone; this program's own output stays open.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        std::fprintf(stderr, "startup_bench: cannot start %s\n", argv[0]);
        std::exit(2);
    }
    posix_spawn_file_actions_destroy(&actions);
    // The caller must reap this child with waitpid.
    return pid;
}
