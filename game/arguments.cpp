// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/arguments.h"

#include <algorithm>
#include <cstring>

std::string_view PutArguments(std::span<char> buffer, std::string_view format,
                              std::initializer_list<std::string_view> arguments) {
    std::size_t length = 0;
    const auto put = [&](std::string_view text) {
        const std::size_t n = std::min(text.size(), buffer.size() - 1 - length);
        std::memcpy(buffer.data() + length, text.data(), n);
        length += n;
    };
    // The text between two marks goes in whole: a wrong move is worded at
    // every such click.
    for (std::size_t i = 0; i < format.size();) {
        const std::size_t mark = std::min(format.find('%', i), format.size());
        put(format.substr(i, mark - i));
        if (mark + 1 >= format.size()) {
            put(format.substr(mark));
            break;
        }
        // %1 to %9; any other letter after % wraps round past the arguments,
        // and the % stands as it is.
        const auto argument = static_cast<std::size_t>(format[mark + 1] - '1');
        if (argument < arguments.size()) {
            put(arguments.begin()[argument]);
            i = mark + 2;
        } else {
            put(format.substr(mark, 1));
            i = mark + 1;
        }
    }
    buffer[length] = '\0';
    return {buffer.data(), length};
}
