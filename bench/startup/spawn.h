// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// Starts args[0], looked for on PATH unless it is a path, in this
// program's environment with variables ("NAME=value") set over it, its
// output dropped: Qt's warnings would only interleave with the figures.
// Ends this program when it cannot be started.
pid_t Spawn(std::vector<std::string> args, const std::vector<std::string>& variables = {});
