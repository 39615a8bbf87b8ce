// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// One player's counters in the game in play.
struct Score {
    std::int16_t moves = 0;
    std::int16_t found = 0;
};

// The games each player has won in a two-player series.
struct Tally {
    std::int16_t player1 = 0;
    std::int16_t player2 = 0;
};

// Who is credited for a finished two-player game: more pairs wins; equal pairs, fewer moves wins;
// equal in both, both are credited.
enum class AwardTo { Player1, Player2, Both };

AwardTo awardWinner(const Score& player1, const Score& player2);
// Adds the finished game to the running tally.
void applyAward(Tally& tally, const Score& player1, const Score& player2);

// Adds one; a counter at its maximum stays there instead of wrapping.
void countUp(std::int16_t& counter);
