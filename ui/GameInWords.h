// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class Game;
class PictureStore;

// The game as a screen reader tells it, in the words of texts/SpokenTexts: what a card shows and
// where it lies, the status, who won, and why a key does nothing. Each is made from the game as it
// stands when asked.

// What a card shows first, then where it lies: "verdeckt, Reihe 2, Spalte 5", "Apfel, Reihe 2,
// Spalte 5", briefer once found: "Apfel gefunden, 2, 5". Rows and columns count the cards in play
// from 1, from the top left; faces are named as the picture store names them.
QString cardName(const Game& game, const PictureStore& pictures, int place);

// "Lena ist am Zug"; after a pair in a two-player game, "Lena ist am Zug und zieht noch einmal".
QString whoseTurn(const Game& game);
QString movesAgain(const Game& game);

// The pairs found among the cards in play.
int pairsFound(const Game& game);

// The status of the game in words: moves, pairs and time of a single player; whose turn it is
// and each player's pairs and moves.
QString gameStatus(const Game& game);

// Who won a finished two-player game, with each player's pairs: "Lena gewinnt mit 16 zu 2
// Paaren"; with as many pairs, by fewer moves; a draw when both are equal.
QString twoPlayerResult(const Game& game);

// What the window that opens at the end of a game tells first: "Spiel beendet", then, of two
// players, who won.
QString gameOverNews(const Game& game);

// Why Space or Return on the card at place would do nothing; empty when it does something.
QString whyIgnored(const Game& game, int place);

// A time as the clock shows it ("01:05:6", minutes, seconds and tenths) in words: "1 Minute 5,6
// Sekunden". A text of another form comes back as it is.
QString spokenTime(const QString& clockText);
