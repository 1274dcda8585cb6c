// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "game/random_source.h"

// The k-th draw after a seed (counting from 0) returns k: the shuffle then
// leaves the deck in build order.
class CountingRandom final : public RandomSource {
public:
    void Seed() override { m_next = 0; }
    int Draw() override { return m_next++; }

private:
    int m_next = 0;
};

// Every draw returns the same number.
class ConstantRandom final : public RandomSource {
public:
    explicit ConstantRandom(int value) : m_value(value) {}
    void Seed() override {}
    int Draw() override { return m_value; }

private:
    int m_value;
};

// A small fast generator (SplitMix64) for reproducible random runs; inline,
// as the random player draws a few numbers at every event.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t m_state;
};

// Reproducible decks: seeding does not restart the sequence, so every game
// of a run gets a deck of its own.
class PseudoRandom final : public RandomSource {
public:
    explicit PseudoRandom(std::uint64_t seed) : m_generator(seed) {}
    void Seed() override {}
    int Draw() override { return static_cast<int>(m_generator.Next() >> 33); }

private:
    SplitMix64 m_generator;
};
