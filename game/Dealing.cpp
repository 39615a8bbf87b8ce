// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Dealing.h"

#include "platform/RandomSource.h"

#include <algorithm>
#include <cmath>

std::int16_t randomBetween(RandomSource& random, std::int16_t lo, std::int16_t hi)
{
    const double r = static_cast<double>(random.nextUnit());
    const double value = std::floor((hi - lo + 1) * r + lo);
    // r < 1 keeps the value below hi + 1; the clamp only guards against a faulty source.
    return static_cast<std::int16_t>(
        std::clamp(value, static_cast<double>(lo), static_cast<double>(hi)));
}

Deal dealPairs(std::int16_t n, RandomSource& random)
{
    Deal deal;
    deal.fill(noCard);
    const auto last = static_cast<std::int16_t>(n - 1);
    for (std::int16_t pair = 0; pair < n / 2; ++pair) {
        for (int card = 0; card < 2; ++card) {
            std::int16_t position;
            do {
                position = randomBetween(random, 0, last);
            } while (deal[static_cast<std::size_t>(position)] != noCard);
            deal[static_cast<std::size_t>(position)] = pair;
        }
    }
    return deal;
}
