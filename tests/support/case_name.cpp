// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/case_name.h"

#include <cctype>

// Goes through the text once; wordStart outlasts a run of separators, so ": " makes one break, and
// a digit uses up the capital: "3rd place" becomes "3rdPlace".
std::string CaseName(std::string_view words) {
    std::string name;
    bool wordStart = true;
    for (const char c : words) {
        // std::isalnum and std::toupper are undefined for negative values, which a plain char can
        // hold.
        const auto letter = static_cast<unsigned char>(c);
        if (c == '\'') continue;  // "player's" stays one word
        if (!std::isalnum(letter)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(letter)) : c;
        wordStart = false;
    }
    return name;
}
