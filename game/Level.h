// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>

// The three levels: how many cards, the title, the TOP TEN file and the letter of the TOP TEN menu.
struct Level {
    std::int16_t cardCount;
    QString title;
    QString fileName;
    QString letter;

    static const Level& easy();   // 36 cards, "Leicht (18 Bildpaare)", HSCLeicht.HSC, "L"
    static const Level& medium(); // 60 cards, "Mittel (30 Bildpaare)", HSCBeides.HSC, "G"
    static const Level& hard();   // 84 cards, "Schwer (42 Bildpaare)", HSCSchwer.HSC, "S"
    // "L" and "S" select easy and hard; every other letter selects medium.
    static const Level& forLetter(const QString& letter);
    // The level of a card count; nullptr for a count that is no level (0 before any setup).
    static const Level* forCardCount(int cardCount);

    // Full path of the level's TOP TEN file in the given folder. Without a folder (no home folder
    // is known) the bare file name, which the TOP TEN files refuse: never a file in "/".
    QString listPath(const QString& folder) const
    {
        return folder.isEmpty() ? fileName : folder + u'/' + fileName;
    }
};
