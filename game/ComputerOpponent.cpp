// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ComputerOpponent.h"

#include "game/Game.h"

#include <QPointer>

ComputerOpponent::ComputerOpponent(Game& game, const ComputerStrength& strength,
                                   RandomSource& random, QObject* parent)
    : QObject(parent)
    , game_(game)
    , memory_(strength, random)
    , watcher_(game, memory_)
{
    timer_.setSingleShot(true);
    timer_.setInterval(cardDelay);
    connect(&timer_, &QTimer::timeout, this, &ComputerOpponent::turnNextCard);
    // A new deal drops the pause under way: a move in the new game begins with a pause of its own.
    connect(&game, &Game::boardChanged, this, [this] {
        timer_.stop();
        update();
    });
    connect(&game, &Game::turnBackChanged, this, &ComputerOpponent::update);
    connect(&game, &Game::turnMarkerChanged, this, &ComputerOpponent::update);
    connect(&game, &Game::twoPlayerGameOver, this, &ComputerOpponent::update);
    update();
}

void ComputerOpponent::setCardDelay(std::chrono::milliseconds delay)
{
    timer_.setInterval(delay);
}

void ComputerOpponent::stop()
{
    stopped_ = true;
    timer_.stop();
    setMoving(false);
}

void ComputerOpponent::start()
{
    stopped_ = false;
    update();
}

bool ComputerOpponent::computerToMove() const
{
    return !stopped_ && !game_.setup().single && !game_.gameOver() && !game_.player1ToMove()
           && !game_.turnBackVisible();
}

void ComputerOpponent::update()
{
    if (!computerToMove()) {
        timer_.stop();
        setMoving(false);
        return;
    }
    setMoving(true);
    if (!turning_ && !timer_.isActive())
        timer_.start();
}

void ComputerOpponent::setMoving(bool moving)
{
    if (moving_ == moving)
        return;
    moving_ = moving;
    Q_EMIT movingChanged(moving);
}

bool ComputerOpponent::turnNextCard()
{
    timer_.stop();
    if (!computerToMove() || turning_)
        return false;
    const std::vector<int> faceDown = watcher_.faceDown();
    const int first = watcher_.firstCardOfMove();
    const ComputerMemory::Choice choice =
        first == -1 ? memory_.chooseFirst(faceDown)
                    : memory_.chooseSecond(faceDown, first, game_.shownFace(first));
    if (choice.card == ComputerMemory::unknown)
        return false;
    // The game's signals may open a window (the award) that runs its own event loop, in which the
    // game can be dealt anew or this opponent deleted.
    const QPointer<ComputerOpponent> alive(this);
    turning_ = true;
    game_.turnCard(choice.card);
    if (!alive)
        return true;
    turning_ = false;
    update();
    return true;
}
