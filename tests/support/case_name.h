// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// A row's words as a test name, which may hold only letters, digits and
// underscores: "deck empty: trumps count" becomes "DeckEmptyTrumpsCount".
std::string CaseName(std::string_view words);

// Names each row of a parameterised table by its `what`, so a failure says
// which case broke (for INSTANTIATE_TEST_SUITE_P).
struct NamedByWhat {
    template <class Info>
    std::string operator()(const Info& info) const {
        return CaseName(info.param.what);
    }
};
