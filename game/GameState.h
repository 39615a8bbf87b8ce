// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The one record that the windows share: settings chosen in the setup dialog, the board as dealt,
// the move in progress, the counters of the current game, the two-player tally and the flags by
// which the windows hand work to each other. The application owns exactly one; it is handed to the
// windows by reference and can be neither copied nor moved.
struct GameState {
    GameState() = default;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // Settings (setup dialog)
    bool singleMode = false;
    std::int16_t cardCount = 0; // 36, 60 or 84 once a level was chosen
    QString levelTitle;
    QString listPath;
    QString playerName;
    QString playerName1;
    QString playerName2;
    bool player1Turn = false;

    // Flags between the windows
    bool setupWanted = true;
    bool setupCancelled = false;

};
