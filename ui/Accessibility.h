// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

struct GameState;
class Game;
class MainWindow;
class QLabel;

// Makes screen readers see the board, its cards and the sound switch as what they are: the board
// a group of the cards in play (cards outside the level are left out), each card a button named
// by its place and what it shows, the switch a toggle. Safe to call more than once.
void installAccessibleInterfaces();

// Names the main window's counters, clock and smileys as label and value ("Züge: 3",
// "Rot, Gefunden: 2", "Blau ist am Zug"). The counters are named afresh whenever a screen reader
// asks; the player names follow each deal.
class CounterNames : public QObject {
    Q_OBJECT
public:
    CounterNames(MainWindow& window, const Game& game, const GameState& state);

    void refresh();

private:
    MainWindow& window_;
    const GameState& state_;
};
