// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <array>

class Game;
class MainWindow;
class QLabel;

// Makes screen readers see the board, its cards and the sound switch as what they are: the board
// a group of the cards in play (cards outside the level are left out), each card a button named
// by its place and what it shows, the switch a toggle. Safe to call more than once.
void installAccessibleInterfaces();

// Names the main window's counters, clock and smileys as label and value ("Züge: 3",
// "Rot, Gefunden: 2", "Blau ist am Zug") and keeps the names current as the game goes on.
class CounterNames : public QObject {
    Q_OBJECT
public:
    // Connects after the window's own handlers, so it reads the texts they have just shown.
    CounterNames(MainWindow& window, const Game& game);

    void refresh();
    // A tick of the clock changes its name only.
    void refreshClock();

private:
    struct Counter {
        QLabel* value;
        const QLabel* caption;
        int player; // 1 or 2 in the two-player panel, 0 in the single player's
    };
    void name(const Counter& counter);

    MainWindow& window_;
    const Game& game_;
    std::array<Counter, 7> counters_;
};
