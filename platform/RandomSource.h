// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>

// Uniform draws 0 <= r < 1 for dealing. One generator, seeded once: reseeding from the clock
// before every draw would repeat values within one clock tick.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float nextUnit() = 0;
};

class Mt19937RandomSource final : public RandomSource {
public:
    Mt19937RandomSource();                             // seeded from the system's entropy
    explicit Mt19937RandomSource(std::uint64_t start); // a fixed start: known deals for tests
    float nextUnit() override;

private:
    std::mt19937_64 engine_;
};
