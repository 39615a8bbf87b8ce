// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <vector>

class ComputerMemory;
class Game;

// The eyes of a player who is not a person: tells a memory what a two-player game shows, as a
// person at the screen sees it. Every face turned up, by either player, is seen; a pair found
// leaves the board; each second card ends a move; a new deal clears the memory. It reads only
// the faces on show, never the deal.
class CardWatcher : public QObject {
    Q_OBJECT
public:
    CardWatcher(const Game& game, ComputerMemory& memory, QObject* parent = nullptr);

    // The cards in play that lie face down.
    std::vector<int> faceDown() const;
    // The card face up as the first of the move under way, or -1.
    int firstCardOfMove() const { return firstCardOfMove_; }

private:
    void cardChanged(int card);

    const Game& game_;
    ComputerMemory& memory_;
    int firstCardOfMove_ = -1;
};
