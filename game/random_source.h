// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the shuffle draws its numbers. The game seeds it at every new deal
// of a deck and draws exactly 36 numbers from it.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Seed() = 0;
    virtual int Draw() = 0;
};

// The C library's generator, seeded with the calendar time in seconds, so
// two games started within one second get the same deck.
class CRuntimeRandom final : public RandomSource {
public:
    void Seed() override;
    int Draw() override;
};
