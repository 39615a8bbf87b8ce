// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Award.h"

#include <limits>

AwardTo awardWinner(const Score& player1, const Score& player2)
{
    // More pairs wins outright; moves only break a tie in pairs, e.g. 5 pairs in 12 moves beats 5
    // in 14.
    if (player1.found != player2.found)
        return player1.found > player2.found ? AwardTo::Player1 : AwardTo::Player2;
    if (player1.moves != player2.moves)
        return player1.moves < player2.moves ? AwardTo::Player1 : AwardTo::Player2;
    return AwardTo::Both;
}

void applyAward(Tally& tally, const Score& player1, const Score& player2)
{
    const AwardTo to = awardWinner(player1, player2);
    // On Both, neither test excludes, so both tallies count up.
    if (to != AwardTo::Player2)
        countUp(tally.player1);
    if (to != AwardTo::Player1)
        countUp(tally.player2);
}

void countUp(std::int16_t& counter)
{
    // Stops at 32767 rather than wrapping to a negative value.
    if (counter < std::numeric_limits<std::int16_t>::max())
        ++counter;
}
