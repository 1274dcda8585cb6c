// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

// format with %1, %2... replaced by the texts of arguments into buffer,
// terminated and cut short as snprintf would cut it.
std::string_view PutArguments(std::span<char> buffer, std::string_view format,
                              std::initializer_list<std::string_view> arguments);
