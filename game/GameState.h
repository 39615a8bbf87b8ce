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
    static constexpr int boardSize = 84;       // card places, 14 columns by 6 rows
    static constexpr std::int16_t noCard = 99; // a deal position that holds no card

    GameState() = default;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // Settings (setup dialog)
    bool singleMode = false;
    std::int16_t cardCount = 0; // 36, 60 or 84 once a level was chosen
    QString levelTitle;
    QString hscPath;
    QString playerName;
    QString playerName1;
    QString playerName2;
    bool player1Turn = false;
    std::int16_t startingPlayer = 0; // who had the first move of the latest two-player game

    // Board and move
    std::array<std::int16_t, boardSize> slotPair = makeEmptyBoard();
    std::int16_t turnedInMove = 0;
    std::int16_t firstCard = 0;
    std::int16_t secondCard = 0;
    std::int16_t firstPos = 0;
    std::int16_t secondPos = 0;

    // Counters of the current game
    std::int16_t movesSingle = 0;
    std::int16_t movesPlayer1 = 0;
    std::int16_t movesPlayer2 = 0;
    std::int16_t foundPlayer1 = 0;
    std::int16_t foundPlayer2 = 0;
    std::int32_t elapsedTicks = 0;
    QString elapsedText;

    // Across games
    std::int16_t winsPlayer1 = 0;
    std::int16_t winsPlayer2 = 0;

    // Flags between the windows
    bool setupWanted = true;
    bool setupCancelled = false;
    bool soundOn = true;
    bool topTenFromMenu = true;
    QString crText;
    QString lfText;

private:
    static constexpr std::array<std::int16_t, boardSize> makeEmptyBoard()
    {
        std::array<std::int16_t, boardSize> board{};
        board.fill(noCard);
        return board;
    }
};
