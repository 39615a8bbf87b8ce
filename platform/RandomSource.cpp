// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/RandomSource.h"

Mt19937RandomSource::Mt19937RandomSource()
{
    std::random_device device;
    std::seed_seq entropy{device(), device(), device(), device()};
    engine_ = std::mt19937_64(entropy);
}

Mt19937RandomSource::Mt19937RandomSource(std::uint64_t start)
    : engine_(start)
{}

float Mt19937RandomSource::nextUnit()
{
    // 24 random bits fill a float's mantissa exactly: the result is always below 1.
    return static_cast<float>(engine_() >> 40) * 0x1.0p-24f;
}
