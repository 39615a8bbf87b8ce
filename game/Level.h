// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>

// The three levels: how many cards and the title. (Each level's TOP TEN file is named in
// highscore/ListNames.h.)
struct Level {
    std::int16_t cardCount;
    QString title;

    static const Level& easy();   // 36 cards, "Leicht (18 Bildpaare)"
    static const Level& medium(); // 60 cards, "Mittel (30 Bildpaare)"
    static const Level& hard();   // 84 cards, "Schwer (42 Bildpaare)"
    // The level of a card count; nullptr for a count that is no level (0 before any setup).
    static const Level* forCardCount(int cardCount);
};
