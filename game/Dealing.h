// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

struct GameState;
class RandomSource;

// The board is 14 columns by 6 rows of card places, numbered column by column.
constexpr int boardColumns = 14;
constexpr int boardRows = 6;
constexpr int cardColumn(int cardIndex)
{
    return cardIndex / boardRows;
}
constexpr int cardRow(int cardIndex)
{
    return cardIndex % boardRows;
}
// A level keeps a block of whole columns in the middle in play; a card's deal position is its
// card index minus the level's offset.
constexpr int levelOffset(int cardCount)
{
    return (84 - cardCount) / 2;
}
constexpr int dealPosition(int cardIndex, int cardCount)
{
    return cardIndex - levelOffset(cardCount);
}
constexpr bool cardInPlay(int cardIndex, int cardCount)
{
    return cardIndex >= levelOffset(cardCount) && cardIndex < levelOffset(cardCount) + cardCount;
}

// A whole number from lo to hi inclusive, evenly drawn.
std::int16_t RandomBetween(RandomSource& random, std::int16_t lo, std::int16_t hi);

// Deals n cards (36, 60 or 84): pair numbers 0 to n/2 - 1 each lie at exactly two of the deal
// positions 0 to n - 1; positions n to 83 hold GameState::noCard.
void DealPairs(GameState& state, std::int16_t n, RandomSource& random);
