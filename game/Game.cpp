// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Game.h"

#include "game/Cue.h"
#include "platform/SoundPlayer.h"

using namespace Qt::StringLiterals;

Game::Game(SoundPlayer& sound, RandomSource& random, QObject* parent)
    : QObject(parent)
    , sound_(sound)
    , random_(random)
{
    // A new Game has the whole board in play, every card face down and over_ set, so no card can
    // be turned before a deal.
    shown_.fill(back);
}

template <Cue cue> void Game::play()
{
    // Checked at compile time: any cue that ignores the switch cannot be sounded through sound_.
    static_assert(cueInfo(cue).switchable, "the game's player is the one behind the switch");
    sound_.play(cueRequest(cue));
}

void Game::dealStartupMosaic()
{
    // With all 84 cards dealt the level offset is 0, so each deal position equals its card index
    // and is copied straight across.
    deal_ = dealPairs(boardSize, random_);
    for (int i = 0; i < boardSize; ++i)
        shown_[static_cast<std::size_t>(i)] = deal_[static_cast<std::size_t>(i)];
    found_.fill(false);
    // Over: every card is face up and no miss is on show, so turnCard ignores every click.
    over_ = true;
    playCardCount_ = boardSize;
    Q_EMIT boardChanged();
}

void Game::start(const GameSetup& setup, bool newSeries)
{
    setup_ = setup;
    playCardCount_ = setup.level->cardCount;
    deal_ = dealPairs(playCardCount_, random_);
    for (int i = 0; i < boardSize; ++i)
        shown_[static_cast<std::size_t>(i)] = cardInPlay(i, playCardCount_) ? back : hidden;
    found_.fill(false);
    // A start in the middle of a move begins afresh: no card turned, no miss on show.
    turnedInMove_ = 0;
    setTurnBack(false);
    over_ = false;

    if (setup.single) {
        singleScore_ = {};
        clock_.reset();
        setClock(true);
    } else {
        playerScores_ = {};
        // A series alternates the starter: after a game that player 1 began, player 2 begins the
        // next.
        if (newSeries) {
            tally_ = {};
            player1BeganLast_ = setup.player1Starts;
        } else {
            player1BeganLast_ = !player1BeganLast_;
        }
        player1ToMove_ = player1BeganLast_;
        markPlayerToMove();
    }
    Q_EMIT boardChanged();
    Q_EMIT countersChanged();
}

void Game::turnCard(int cardIndex)
{
    // Indexes off the board and places outside the level are ignored before shownFace is read.
    if (cardIndex < 0 || cardIndex >= boardSize || shownFace(cardIndex) == hidden)
        return;
    // A face-up card, whether found or part of a miss, only ever works as the turn-back button.
    if (shownFace(cardIndex) != back) {
        if (turnBackVisible_)
            turnMissBack();
        return;
    }
    if (turnBackVisible_ || over_)
        return;

    // 36 cards, card 30: position 30 - 24 = 6.
    const auto position = static_cast<std::size_t>(dealPosition(cardIndex, playCardCount_));
    play<Cue::cardTurned>();
    ++turnedInMove_;
    show(cardIndex, deal_[position]);
    if (turnedInMove_ == 1) {
        firstCard_ = cardIndex;
        return;
    }

    // The move counts for whoever made it, before a miss passes the turn.
    countUp(setup_.single ? singleScore_.moves : scoreOfPlayerToMove().moves);
    secondCard_ = cardIndex;
    turnedInMove_ = 0;

    // player1ToMove_ flips now, but the marker moves only when turnMissBack calls
    // markPlayerToMove.
    if (shownFace(firstCard_) != shownFace(secondCard_)) {
        if (!setup_.single)
            player1ToMove_ = !player1ToMove_;
        Q_EMIT countersChanged();
        setTurnBack(true);
        return;
    }

    play<Cue::pairFound>();
    found_[static_cast<std::size_t>(firstCard_)] = true;
    found_[static_cast<std::size_t>(secondCard_)] = true;
    // Listeners hear of the pair before the counters change; the computer's memory forgets both
    // places here.
    Q_EMIT pairFound(firstCard_, secondCard_);
    const int pairs = playCardCount_ / 2;
    if (setup_.single) {
        countUp(singleScore_.found);
        Q_EMIT countersChanged();
        if (singleScore_.found == pairs) {
            over_ = true;
            setClock(false);
            Q_EMIT singleGameOver();
        }
    } else {
        countUp(scoreOfPlayerToMove().found);
        Q_EMIT countersChanged();
        // The game ends when both players' pairs together make every pair of the level.
        if (player1Score().found + player2Score().found == pairs) {
            over_ = true;
            play<Cue::twoPlayerEnd>();
            // The tally is credited before twoPlayerGameOver, so its listeners see the game
            // counted.
            applyAward(tally_, player1Score(), player2Score());
            Q_EMIT twoPlayerGameOver();
        }
    }
}

void Game::turnMissBack()
{
    if (!turnBackVisible_)
        return;
    // Each card emits cardChanged with back; the memory ignores faces below zero.
    show(firstCard_, back);
    show(secondCard_, back);
    if (!setup_.single)
        markPlayerToMove();
    // The button goes last: listeners of turnBackChanged find the cards down and the marker
    // already on the player to move.
    setTurnBack(false);
}

bool Game::tick()
{
    // Without a running clock a tick changes nothing, after a single game ends or in any
    // two-player game.
    if (!clockRunning_)
        return false;
    const bool changed = clock_.tick();
    if (changed)
        Q_EMIT clockChanged();
    return changed;
}

void Game::show(int cardIndex, int face)
{
    shown_[static_cast<std::size_t>(cardIndex)] = face;
    Q_EMIT cardChanged(cardIndex);
}

void Game::setTurnBack(bool visible)
{
    // Emits only on a change, unlike setClock, which emits on every call.
    if (turnBackVisible_ == visible)
        return;
    turnBackVisible_ = visible;
    Q_EMIT turnBackChanged(visible);
}

void Game::setClock(bool running)
{
    clockRunning_ = running;
    Q_EMIT clockRunningChanged(running);
}

void Game::markPlayerToMove()
{
    // Exactly one marker is set, matching player1ToMove_.
    player1Marked_ = player1ToMove_;
    player2Marked_ = !player1ToMove_;
    Q_EMIT turnMarkerChanged();
}

Score& Game::scoreOfPlayerToMove()
{
    // Index 0 is player 1, as player1Score() reads it.
    return playerScores_[player1ToMove_ ? 0 : 1];
}
