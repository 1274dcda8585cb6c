// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// A loaded card picture, owned by the view that loaded it. Handles are only
// ever compared for identity; the value itself means nothing to the rules.
enum class Picture : std::uint32_t {};

// What LoadPicture gives for a number that names no picture.
inline constexpr Picture kNoPicture{};
