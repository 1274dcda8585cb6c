// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The two sides at the table, each with a hand.
enum class Side : std::uint8_t { Computer, Player };

constexpr Side Other(Side side) {
    return side == Side::Computer ? Side::Player : Side::Computer;
}

// The two rows of the table: attack card k lies under defence card k.
enum class TableRow : std::uint8_t { Attack, Defence };
