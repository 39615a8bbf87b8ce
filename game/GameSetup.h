// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Level.h"

#include <QString>

// What the player chose before a start: one or two players, the level, the names and, for two
// players, who begins the series.
struct GameSetup {
    bool single = true;
    const Level* level = &Level::easy();
    QString playerName;  // the single player's
    QString player1Name; // two players: red, left
    QString player2Name; // blue, right
    bool player1Starts = true;
};
