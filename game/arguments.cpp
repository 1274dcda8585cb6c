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
    for (std::size_t i = 0; i < format.size(); ++i) {
        // %1 to %9; any other letter after % wraps round past the arguments.
        if (format[i] == '%' && i + 1 < format.size()) {
            const auto argument = static_cast<std::size_t>(format[i + 1] - '1');
            if (argument < arguments.size()) {
                put(arguments.begin()[argument]);
                ++i;
                continue;
            }
        }
        put(format.substr(i, 1));
    }
    buffer[length] = '\0';
    return {buffer.data(), length};
}
