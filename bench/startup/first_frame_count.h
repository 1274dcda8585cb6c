// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Instructions on a program's main thread from its start to the end of
// its window's first paint and flush, counted by callgrind: a count that
// does not move with the machine's load as times do.

#include <optional>
#include <string>
#include <vector>

// Runs argv under callgrind with environment (as "NAME=value") and ends
// it once the count is written; none when it is not within two minutes.
std::optional<double> InstructionsToFirstFrame(const std::vector<std::string>& argv,
                                               const std::vector<std::string>& environment);
