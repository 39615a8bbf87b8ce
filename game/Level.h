// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The three levels and how many cards each deals. (Each level's TOP TEN file is named in
// highscore/ListNames.h, its title in ui/texts/TopTenTexts.h.)
struct Level {
    std::int16_t cardCount;

    static const Level& easy();   // 36 cards, 18 pairs
    static const Level& medium(); // 60 cards, 30 pairs
    static const Level& hard();   // 84 cards, 42 pairs
    // The level of a card count; nullptr for a count that is no level (0 before any setup).
    static const Level* forCardCount(int cardCount);
};
