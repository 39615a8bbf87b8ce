// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Award.h"
#include "game/Clock.h"
#include "game/Dealing.h"
#include "game/GameSetup.h"

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>

class RandomSource;
class SoundPlayer;
enum class Cue;

// The rules of a game in play; the main window only shows what this model says.
//
// A move turns two face-down cards. The first turned card shows its face and waits. The second
// shows another face and counts the move: a pair stays face up and the same player moves again; a
// miss shows the turn-back button, and in a two-player game passes the turn at once, though the
// turn marker stays on the player who missed until the cards are turned back. While a miss is on
// show, face-down cards are ignored and turning a face-up card works as the turn-back button. The
// last pair ends the game: a single player's clock stops and result entry follows; two players
// hear the applause and the winner is credited in the tally. A finished board, like the start-up
// mosaic, ignores every card.
//
// A game keeps the setup it was dealt with, so that a cancelled setup or a look at another level's
// list never changes how it counts or where its result goes.
class Game : public QObject {
    Q_OBJECT
public:
    static constexpr int back = -1;   // shownFace of a face-down card
    static constexpr int hidden = -2; // shownFace of a card outside the level

    // The cues go to sound, the player behind the loudspeaker switch: every cue of the game is
    // one the switch silences.
    Game(SoundPlayer& sound, RandomSource& random, QObject* parent = nullptr);

    // Start-up: every card dealt and shown face up; no game in play.
    void dealStartupMosaic();
    // Deals the setup's level and resets the counters of its mode. Two players: a new series
    // clears the tally and begins with the setup's choice of starter; otherwise the player who
    // did not begin the previous game begins.
    void start(const GameSetup& setup, bool newSeries);

    // A click on a card, or Space on it.
    void turnCard(int cardIndex);
    // The turn-back button: turns a miss on show face down again.
    void turnMissBack();
    // One tick of the game clock; true when the time text changed.
    bool tick();

    // The places of the game in play, which keeps its level's block of whole columns; every place
    // on the start-up mosaic.
    bool inPlay(int cardIndex) const
    {
        return cardIndex >= 0 && cardIndex < boardSize && cardInPlay(cardIndex, playCardCount_);
    }
    int firstColumnInPlay() const { return ::firstColumnInPlay(playCardCount_); }
    int lastColumnInPlay() const { return ::lastColumnInPlay(playCardCount_); }

    int shownFace(int cardIndex) const { return shown_[static_cast<std::size_t>(cardIndex)]; }
    // One of a pair found in the game in play; a card face up as the first of a move or as part
    // of a miss on show is not.
    bool cardFound(int cardIndex) const { return found_[static_cast<std::size_t>(cardIndex)]; }
    bool turnBackVisible() const { return turnBackVisible_; }
    // Which player the turn marker is on: the player to move, except while a miss is on show,
    // when it stays on the player who missed. On neither before the first two-player game.
    bool player1Marked() const { return player1Marked_; }
    bool player2Marked() const { return player2Marked_; }
    bool clockRunning() const { return clockRunning_; }
    bool gameOver() const { return over_; }
    // Cards turned in the move under way: 0 or 1.
    int cardsTurnedInMove() const { return turnedInMove_; }

    // The setup of the game in play; playCardCount() is the whole board on the start-up mosaic.
    const GameSetup& setup() const { return setup_; }
    std::int16_t playCardCount() const { return playCardCount_; }
    // The pair number at each deal position.
    const Deal& deal() const { return deal_; }

    bool player1ToMove() const { return player1ToMove_; }
    const Score& singleScore() const { return singleScore_; }
    const Score& player1Score() const { return playerScores_[0]; }
    const Score& player2Score() const { return playerScores_[1]; }
    const Tally& tally() const { return tally_; }
    const QString& clockText() const { return clock_.text(); }
    const GameClock& clock() const { return clock_; }

Q_SIGNALS:
    void cardChanged(int cardIndex);
    void boardChanged(); // every card may have changed (deal)
    void pairFound(int firstCard, int secondCard);
    void countersChanged(); // moves or pairs; every counter at a start
    void clockChanged();    // the clock's time text, on a tick
    void turnBackChanged(bool visible);
    void turnMarkerChanged();
    void clockRunningChanged(bool running);
    void singleGameOver();    // the caller runs result entry with the game's level
    void twoPlayerGameOver(); // the tally already counts the game; the caller shows it

private:
    template <Cue cue> void play();
    void show(int cardIndex, int face);
    void setTurnBack(bool visible);
    void setClock(bool running);
    void markPlayerToMove();
    Score& scoreOfPlayerToMove();

    SoundPlayer& sound_;
    RandomSource& random_;
    GameSetup setup_;
    std::int16_t playCardCount_ = boardSize;
    Deal deal_{};
    std::array<int, boardSize> shown_{};
    std::array<bool, boardSize> found_{};

    int turnedInMove_ = 0;
    int firstCard_ = 0;
    int secondCard_ = 0;
    bool turnBackVisible_ = false;
    bool over_ = true;

    bool player1ToMove_ = true;
    bool player1BeganLast_ = true;
    bool player1Marked_ = false;
    bool player2Marked_ = false;
    Score singleScore_;
    std::array<Score, 2> playerScores_{};
    Tally tally_;

    GameClock clock_;
    bool clockRunning_ = false;
};
