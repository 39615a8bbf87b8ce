// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>

struct GameState;
class Game;
class MainWindow;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;

// Makes screen readers see the board, its cards and the sound switch as what they are: the board
// a group of the cards in play (cards outside the level are left out), each card a button named
// by its place and what it shows, the switch a toggle. Safe to call more than once.
void installAccessibleInterfaces();

// Buttons that are the options of one choice, read as radio buttons whatever they look like; a
// label, if given, names the choice for each of them ("Das Spiel soll beginnen"), in place of the
// frame that they lie in.
void readAsOptions(const QList<QAbstractButton*>& options, const QLabel* label = nullptr);

// A name box that a screen reader reads whole, also when Tab brings it there.
void readWhole(QLineEdit* box);

// A container whose hidden parts a screen reader does not see. A screen reader that has once
// looked at a hidden part keeps it as invisible after it is shown: Qt tells it that the part now
// shows, not that it is visible, and a review of the screen then leaves the part out.
void leaveOutHiddenParts(QWidget* container);

// Alt reaches the menu bar once for each press. While a screen reader listens, Qt hands it every
// key first and then delivers the key again, and the menu bar takes the press delivered again for
// one more: Alt alone opens the menu and closes it again at once, and Alt+S or Alt+E, having
// pressed START or ENDE, moves the focus to the menu's first entry, which the screen reader then
// announces.
class AltPressGuard : public QObject {
public:
    // Watches the whole application.
    explicit AltPressGuard(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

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
