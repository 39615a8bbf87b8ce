// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Award.h"

#include "game/GameState.h"

#include <limits>

AwardTo awardWinner(const GameState& s)
{
    if (s.foundPlayer1 != s.foundPlayer2)
        return s.foundPlayer1 > s.foundPlayer2 ? AwardTo::Player1 : AwardTo::Player2;
    if (s.movesPlayer1 != s.movesPlayer2)
        return s.movesPlayer1 < s.movesPlayer2 ? AwardTo::Player1 : AwardTo::Player2;
    return AwardTo::Both;
}

namespace {
void credit(std::int16_t& wins)
{
    if (wins < std::numeric_limits<std::int16_t>::max())
        ++wins;
}
} // namespace

void applyAward(GameState& state)
{
    const AwardTo to = awardWinner(state);
    if (to != AwardTo::Player2)
        credit(state.winsPlayer1);
    if (to != AwardTo::Player1)
        credit(state.winsPlayer2);
}
