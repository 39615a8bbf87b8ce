// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/CardWatcher.h"

#include "game/ComputerMemory.h"
#include "game/Game.h"

CardWatcher::CardWatcher(const Game& game, ComputerMemory& memory, QObject* parent)
    : QObject(parent)
    , game_(game)
    , memory_(memory)
{
    // Every card shown or turned back passes through cardChanged, which decides what the memory
    // hears.
    connect(&game, &Game::cardChanged, this, &CardWatcher::cardChanged);
    connect(&game, &Game::pairFound, this,
            [this](int first, int second) { memory_.pairFound(first, second); });
    // A new deal must also drop a half-finished move; otherwise the next card turned would be
    // taken as its second card and end a move too early.
    connect(&game, &Game::boardChanged, this, [this] {
        memory_.clear();
        firstCardOfMove_ = -1;
    });
}

std::vector<int> CardWatcher::faceDown() const
{
    std::vector<int> cards;
    // Hidden places outside the level fail inPlay, and found pairs stay face up, so neither is
    // offered.
    for (int card = 0; card < boardSize; ++card)
        if (game_.inPlay(card) && game_.shownFace(card) == Game::back)
            cards.push_back(card);
    return cards;
}

void CardWatcher::cardChanged(int card)
{
    // A face below zero is back (-1) or hidden (-2), so turning a miss back tells the memory
    // nothing.
    const int face = game_.shownFace(card);
    // A single player's game is none of its business; a card turned back shows nothing.
    if (game_.setup().single || face < 0)
        return;
    memory_.seen(card, face);
    // Cards alternate: the first face shown opens a move, the next closes it and lets the memory
    // forget. This relies on every move turning exactly two cards face up.
    if (firstCardOfMove_ == -1) {
        firstCardOfMove_ = card;
    } else {
        firstCardOfMove_ = -1;
        memory_.moveEnded();
    }
}
