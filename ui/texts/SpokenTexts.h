// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What only a screen reader hears: the names and descriptions of controls that show no text of
// their own, the cards, the news of the moment on the board, the status in words, and why a key
// does nothing. The names of the card faces are beside the pictures (pictures/FaceNames.cpp).
namespace texts {

// The board and its cards.
QString boardName();
QString faceDown();                                            // what a face-down card shows
QString cardAt(const QString& shows, int row, int column);     // "Apfel, Reihe 2, Spalte 5"
QString foundCardAt(const QString& face, int row, int column); // "Apfel gefunden, 2, 5"
QString whoseTurn(const QString& name);                        // "Lena ist am Zug"
QString movesAgain(const QString& name);                       // after a pair of two players
QString newDeal(int pairs);
QString turnedBack();
QString gameOver();
QString noOtherFaceDown();
QString boardKeys(); // H

// Why Space or Return on a card does nothing.
QString noGameYet();
QString gameIsOver();
QString turnBackFirst();
QString alreadyFound();
QString alreadyOpen();

// The status in words (S, the status bar) and the end of a two-player game.
QString moves(int count); // "1 Zug", "12 Züge"
QString pairs(int count); // "1 Paar", "5 Paare"
QString singleStatus(const QString& moves, int found, int total, const QString& time);
QString playerStatus(const QString& name, const QString& pairs, const QString& moves);
QString afterTheEnd(const QString& status); // "Spiel beendet. " before it
QString draw(int pairs1, int pairs2, int moves1, int moves2);
QString winsByPairs(const QString& name, int won, int lost);
QString winsByMoves(const QString& name, int wonPairs, int lostPairs, int wonMoves, int lostMoves);

// A time of the clock ("01:05:6") in words.
QString seconds(int whole, const QString& tenths);       // "5,6 Sekunden"
QString minutesAnd(int minutes, const QString& seconds); // "1 Minute 5,6 Sekunden"

// A line of a TOP TEN list with its place: its fields in words, or a line of another form as it
// stands.
QString topTenLine(int place, const QString& moves, const QString& time, const QString& date,
                   const QString& name);
QString topTenLineAsShown(int place, const QString& line);
QString topTenList();

// The main window's counters, players, buttons and loudspeaker.
QString counter(const QString& caption, const QString& value); // "Züge: 3"
QString playersCounter(const QString& player, const QString& caption, const QString& value);
QString namedPlayer(int number, const QString& name); // "Spieler 1: Lena"
QString startHint();                                  // after the welcome, until the first game
QString soundSwitch();
QString spaceKey();

// The other windows.
QString newsFirst(const QString& news, const QString& name); // a window opened on news
QString winsOf(const QString& name, int wins);               // the two-player result's tally
QString aboutPicture();
QString nameLimit(int letters);
QString nameFull(int letters); // a letter typed into a full name box

} // namespace texts
