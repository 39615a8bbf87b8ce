// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/CardWatcher.h"
#include "game/ComputerMemory.h"

#include <QObject>
#include <QTimer>
#include <chrono>

class Game;
class RandomSource;

// The computer as player 2 of a two-player game. It sees what the board shows, as a person
// would (CardWatcher), and remembers it as its strength allows (ComputerMemory). When player 2 is
// to move, with no miss on show, it turns a card after a pause, then the second after another,
// through Game::turnCard as a click would; a pair lets it move again. Its miss stays on show like
// anyone's: the turn has passed, and the person turns the cards back. A new deal ends a move under
// way: nothing of it is turned afterwards.
class ComputerOpponent : public QObject {
    Q_OBJECT
public:
    // The pause before each card the computer turns: long enough for a person to see each card
    // and to hear it (a screen reader takes about a second to announce a card in German), short
    // enough not to bore.
    static constexpr std::chrono::milliseconds cardDelay{750};

    // Plays player 2 from now on.
    ComputerOpponent(Game& game, const ComputerStrength& strength, RandomSource& random,
                     QObject* parent = nullptr);

    // Tests play without a pause (0 ms).
    void setCardDelay(std::chrono::milliseconds delay);
    // Stops at once: no further card is turned until start().
    void stop();
    void start();
    // True from the moment it is the computer's move until its miss, the end of the game or stop();
    // a pair keeps it moving. The window refuses the person's card clicks meanwhile.
    bool moving() const { return moving_; }
    // Turns the computer's next card now, as the pause's end does; false when it is not the
    // computer's move. The benchmark plays whole games through it without waiting.
    bool turnNextCard();

    const ComputerMemory& memory() const { return memory_; }

Q_SIGNALS:
    void movingChanged(bool moving);

private:
    bool computerToMove() const;
    void update();
    void setMoving(bool moving);

    Game& game_;
    ComputerMemory memory_;
    CardWatcher watcher_;
    QTimer timer_;
    bool stopped_ = false;
    bool turning_ = false; // inside Game::turnCard: the next pause begins once it returns
    bool moving_ = false;
};
