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

// Pressing START or ENDE by its access key (Alt+S, Alt+E) leaves the menu bar alone. While a
// screen reader listens, Qt hands it every key first and delivers the Alt press once more after
// the access key has worked; the menu bar takes that for Alt pressed alone and moves the focus to
// its first entry as soon as Alt is released, which the screen reader then announces. Once an
// access key has worked, the menu bar does not hear of Alt again until Alt is released.
class AccessKeyGuard : public QObject {
public:
    // Watches the whole application.
    explicit AccessKeyGuard(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool accessKeyUsed_ = false;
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
