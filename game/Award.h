// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct GameState;

// Who is credited for a finished two-player game: more pairs wins; equal pairs, fewer moves wins;
// equal in both, both are credited.
enum class AwardTo { Player1, Player2, Both };

AwardTo awardWinner(const GameState& state);
// Adds the finished game to the running tally.
void applyAward(GameState& state);
