// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Level.h"

#include <initializer_list>

const Level& Level::easy()
{
    // Built once on the first call, so every caller gets the same object and a Level pointer can
    // be compared by address.
    static const Level level{36};
    return level;
}

const Level& Level::medium()
{
    static const Level level{60};
    return level;
}

const Level& Level::hard()
{
    static const Level level{84};
    return level;
}

const Level* Level::forCardCount(int cardCount)
{
    // Example: a count of 60 returns &medium().
    for (const Level* level : {&easy(), &medium(), &hard()})
        if (level->cardCount == cardCount)
            return level;
    // Any other count, such as 0, gets nullptr.
    return nullptr;
}
