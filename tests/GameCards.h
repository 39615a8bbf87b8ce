// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Dealing.h"
#include "game/Game.h"

#include <QList>
#include <utility>

// Both card indices that show pair p in the game in play.
inline std::pair<int, int> cardsOf(const Game& game, int pair)
{
    QList<int> cards;
    const int count = game.playCardCount();
    for (int pos = 0; pos < count; ++pos)
        if (game.deal()[static_cast<std::size_t>(pos)] == pair)
            cards.append(pos + levelOffset(count));
    Q_ASSERT(cards.size() == 2);
    return {cards.value(0), cards.value(1)};
}
