// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

class RandomSource;

// The board is 14 columns by 6 rows of card places, numbered column by column.
constexpr int boardColumns = 14;
constexpr int boardRows = 6;
constexpr int boardSize = boardColumns * boardRows;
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
    return (boardSize - cardCount) / 2;
}
constexpr int dealPosition(int cardIndex, int cardCount)
{
    return cardIndex - levelOffset(cardCount);
}
constexpr bool cardInPlay(int cardIndex, int cardCount)
{
    return cardIndex >= levelOffset(cardCount) && cardIndex < levelOffset(cardCount) + cardCount;
}
// The block of columns in play, from the first to the last, counted from 0; every level fills
// whole columns.
constexpr int firstColumnInPlay(int cardCount)
{
    return cardColumn(levelOffset(cardCount));
}
constexpr int lastColumnInPlay(int cardCount)
{
    return cardColumn(levelOffset(cardCount) + cardCount - 1);
}

// The pair number at each deal position; positions beyond the dealt cards hold noCard.
using Deal = std::array<std::int16_t, boardSize>;
constexpr std::int16_t noCard = 99;

// A whole number from lo to hi inclusive, evenly drawn.
std::int16_t randomBetween(RandomSource& random, std::int16_t lo, std::int16_t hi);

// Deals n cards (36, 60 or 84): pair numbers 0 to n/2 - 1 each lie at exactly two of the deal
// positions 0 to n - 1; the positions from n on hold noCard.
Deal dealPairs(std::int16_t n, RandomSource& random);
