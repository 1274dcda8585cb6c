// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/startup/sample.h"

#include <algorithm>
#include <cmath>

Summary Summarize(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {n, median, values.front(), values.back()};
}

std::optional<std::pair<double, double>> MedianInterval(std::vector<double> values) {
    const std::size_t n = values.size();
    // P(B <= j) for B ~ Binomial(n, 1/2), summed until a tail passes 2.5%.
    double tail = 0;
    std::size_t below = 0;  // values left out on each side
    for (std::size_t j = 0; j < n; ++j) {
        tail += std::exp(std::lgamma(n + 1.0) - std::lgamma(j + 1.0) - std::lgamma(n - j + 1.0) -
                         n * std::log(2.0));
        if (tail > 0.025) break;
        below = j + 1;
    }
    if (below == 0) return std::nullopt;
    std::sort(values.begin(), values.end());
    return std::make_pair(values[below - 1], values[n - below]);
}
