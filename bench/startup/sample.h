// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A sample of measured values: its median, range and the 95% interval of
// its median.

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

struct Summary {
    std::size_t n = 0;
    double median = 0;
    double min = 0;
    double max = 0;
};

Summary Summarize(std::vector<double> values);

// The distribution-free interval of the median from the order statistics
// (the binomial ranks around n/2), with at least 95% coverage; none for
// fewer than 6 values. It assumes nothing of the distribution, so it holds
// for the skewed, long-tailed times of a loaded machine.
std::optional<std::pair<double, double>> MedianInterval(std::vector<double> values);
