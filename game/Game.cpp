// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Game.h"

#include "game/Clock.h"
#include "game/Dealing.h"
#include "game/GameState.h"
#include "platform/SoundPlayer.h"

#include <limits>

namespace {
void countUp(std::int16_t& counter)
{
    if (counter < std::numeric_limits<std::int16_t>::max())
        ++counter;
}
} // namespace

Game::Game(GameState& state, SoundPlayer& sound, RandomSource& random, QObject* parent)
    : QObject(parent)
    , state_(state)
    , sound_(sound)
    , random_(random)
{
    shown_.fill(back);
}

void Game::dealStartupMosaic()
{
    DealPairs(state_, 84, random_);
    for (int i = 0; i < 84; ++i)
        shown_[static_cast<std::size_t>(i)] = state_.slotPair[static_cast<std::size_t>(i)];
    found_.fill(false);
    over_ = true;
    playCardCount_ = 84;
    emit boardChanged();
}

void Game::start()
{
    GameState& s = state_;
    playSingle_ = s.singleMode;
    playCardCount_ = s.cardCount;
    playLevelTitle_ = s.levelTitle;
    playHscPath_ = s.hscPath;

    DealPairs(s, s.cardCount, random_);
    for (int i = 0; i < 84; ++i)
        shown_[static_cast<std::size_t>(i)] = cardInPlay(i, s.cardCount) ? back : hidden;
    found_.fill(false);
    // A start in the middle of a move begins afresh: no card turned, no miss on show.
    s.turnedInMove = 0;
    setTurnBack(false);
    over_ = false;

    if (s.singleMode) {
        s.movesSingle = 0;
        foundSingle_ = 0;
        s.elapsedTicks = 0;
        s.elapsedText = clockStartText;
        setClock(true);
    } else {
        s.foundPlayer1 = s.foundPlayer2 = 0;
        s.movesPlayer1 = s.movesPlayer2 = 0;
        if (s.setupWanted) {
            s.winsPlayer1 = s.winsPlayer2 = 0;
            s.startingPlayer = s.player1Turn ? 1 : 2;
        } else if (s.startingPlayer == 1) {
            s.startingPlayer = 2;
            s.player1Turn = false;
        } else {
            s.startingPlayer = 1;
            s.player1Turn = true;
        }
        markPlayerToMove();
    }
    s.setupWanted = false;
    emit boardChanged();
    emit countersChanged();
}

void Game::turnCard(int cardIndex)
{
    if (cardIndex < 0 || cardIndex >= 84 || shownFace(cardIndex) == hidden)
        return;
    GameState& s = state_;
    if (shownFace(cardIndex) != back) {
        if (turnBackVisible_)
            turnMissBack();
        return;
    }
    if (turnBackVisible_ || over_)
        return;

    const auto position = static_cast<std::int16_t>(dealPosition(cardIndex, playCardCount_));
    cue(u"pop"_qs);
    ++s.turnedInMove;
    show(cardIndex, s.slotPair[static_cast<std::size_t>(position)]);
    if (s.turnedInMove == 1) {
        s.firstPos = position;
        s.firstCard = static_cast<std::int16_t>(cardIndex);
        return;
    }

    if (playSingle_)
        countUp(s.movesSingle);
    else
        countUp(s.player1Turn ? s.movesPlayer1 : s.movesPlayer2);
    s.secondPos = position;
    s.secondCard = static_cast<std::int16_t>(cardIndex);
    s.turnedInMove = 0;

    const std::size_t first = static_cast<std::size_t>(s.firstPos);
    const std::size_t second = static_cast<std::size_t>(s.secondPos);
    if (s.slotPair[first] != s.slotPair[second]) {
        if (!playSingle_)
            s.player1Turn = !s.player1Turn;
        emit countersChanged();
        setTurnBack(true);
        return;
    }

    cue(u"yeah"_qs);
    found_[static_cast<std::size_t>(s.firstCard)] = true;
    found_[static_cast<std::size_t>(s.secondCard)] = true;
    emit pairFound(s.firstCard, s.secondCard);
    const int pairs = playCardCount_ / 2;
    if (playSingle_) {
        countUp(foundSingle_);
        emit countersChanged();
        if (foundSingle_ == pairs) {
            over_ = true;
            setClock(false);
            s.topTenFromMenu = false;
            emit singleGameOver();
        }
    } else {
        countUp(s.player1Turn ? s.foundPlayer1 : s.foundPlayer2);
        emit countersChanged();
        if (s.foundPlayer1 + s.foundPlayer2 == pairs) {
            over_ = true;
            cue(u"applause"_qs);
            emit twoPlayerGameOver();
        }
    }
}

void Game::turnMissBack()
{
    if (!turnBackVisible_)
        return;
    show(state_.firstCard, back);
    show(state_.secondCard, back);
    if (!playSingle_)
        markPlayerToMove();
    setTurnBack(false);
}

bool Game::tick()
{
    if (!clockRunning_)
        return false;
    const bool changed = tickClock(state_);
    if (changed)
        emit clockChanged();
    return changed;
}

void Game::cue(const QString& name)
{
    if (state_.soundOn)
        sound_.play(name);
}

void Game::show(int cardIndex, int face)
{
    shown_[static_cast<std::size_t>(cardIndex)] = face;
    emit cardChanged(cardIndex);
}

void Game::setTurnBack(bool visible)
{
    if (turnBackVisible_ == visible)
        return;
    turnBackVisible_ = visible;
    emit turnBackChanged(visible);
}

void Game::setClock(bool running)
{
    clockRunning_ = running;
    emit clockRunningChanged(running);
}

void Game::markPlayerToMove()
{
    smiley1_ = state_.player1Turn;
    smiley2_ = !state_.player1Turn;
    emit smileysChanged();
}
