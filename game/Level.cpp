// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Level.h"

using namespace Qt::StringLiterals;

const Level& Level::easy()
{
    static const Level level{36, u"Leicht (18 Bildpaare)"_s};
    return level;
}

const Level& Level::medium()
{
    static const Level level{60, u"Mittel (30 Bildpaare)"_s};
    return level;
}

const Level& Level::hard()
{
    static const Level level{84, u"Schwer (42 Bildpaare)"_s};
    return level;
}

const Level* Level::forCardCount(int cardCount)
{
    for (const Level* level : {&easy(), &medium(), &hard()})
        if (level->cardCount == cardCount)
            return level;
    return nullptr;
}
