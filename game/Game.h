// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>

struct GameState;
class RandomSource;
class SoundPlayer;

// The rules of a game in play; the main window only shows what this model says.
//
// A move turns two face-down cards. The first click shows a face and waits. The second shows
// another face and counts the move: a pair stays face up and the same player moves again; a miss
// shows the turn-back button, and in a two-player game passes the turn at once, though the smileys
// keep marking the player who missed until the cards are turned back. While a miss is on show,
// face-down cards are ignored and a click on a face-up card works as the turn-back button. The
// last pair ends the game: a single player's clock stops and result entry follows; two players
// hear the applause and get the award. A finished board, like the start-up mosaic, ignores clicks.
//
// A game keeps the level, mode, title and TOP TEN file that it was dealt with, so that a cancelled
// setup or a look at another level's list never changes how it counts or where its result goes.
class Game : public QObject {
    Q_OBJECT
public:
    static constexpr int back = -1;   // shownFace of a face-down card
    static constexpr int hidden = -2; // shownFace of a card outside the level

    Game(GameState& state, SoundPlayer& sound, RandomSource& random, QObject* parent = nullptr);

    // Start-up: all 84 cards dealt and shown face up; no game in play.
    void dealStartupMosaic();
    // A start after the setup dialog (or without it): deals the level of the game state, resets
    // the counters of its mode and decides who moves first. While setupWanted is still set, the
    // dialog was opened for this start and a two-player series begins afresh.
    void start();

    void turnCard(int cardIndex);
    void turnMissBack();
    // One tick of the game clock; true when the time text changed.
    bool tick();

    int shownFace(int cardIndex) const { return shown_[static_cast<std::size_t>(cardIndex)]; }
    // One of a pair found in the game in play; a card face up as the first of a move or as part
    // of a miss on show is not.
    bool cardFound(int cardIndex) const { return found_[static_cast<std::size_t>(cardIndex)]; }
    bool turnBackVisible() const { return turnBackVisible_; }
    bool smiley1Visible() const { return smiley1_; }
    bool smiley2Visible() const { return smiley2_; }
    bool clockRunning() const { return clockRunning_; }
    bool gameOver() const { return over_; }
    std::int16_t foundSingle() const { return foundSingle_; }

    // The game in play as it was dealt.
    bool playSingle() const { return playSingle_; }
    std::int16_t playCardCount() const { return playCardCount_; }
    QString playLevelTitle() const { return playLevelTitle_; }
    QString playHscPath() const { return playHscPath_; }

signals:
    void cardChanged(int cardIndex);
    void boardChanged(); // every card may have changed (deal)
    void pairFound(int firstCard, int secondCard);
    void countersChanged(); // moves or pairs; every counter at a start
    void clockChanged();    // the clock's time text, on a tick
    void turnBackChanged(bool visible);
    void smileysChanged();
    void clockRunningChanged(bool running);
    void singleGameOver();    // the caller runs result entry with the game's level
    void twoPlayerGameOver(); // the caller runs the award

private:
    void cue(const QString& name);
    void show(int cardIndex, int face);
    void setTurnBack(bool visible);
    void setClock(bool running);
    void markPlayerToMove();

    GameState& state_;
    SoundPlayer& sound_;
    RandomSource& random_;
    std::array<int, 84> shown_{};
    std::array<bool, 84> found_{};
    bool turnBackVisible_ = false;
    bool smiley1_ = false;
    bool smiley2_ = false;
    bool clockRunning_ = false;
    bool over_ = true;
    std::int16_t foundSingle_ = 0;
    bool playSingle_ = false;
    std::int16_t playCardCount_ = 84;
    QString playLevelTitle_;
    QString playHscPath_;
};
