// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/GameInWords.h"

#include "game/Award.h"
#include "game/Dealing.h"
#include "game/Game.h"
#include "pictures/PictureStore.h"
#include "ui/texts/SpokenTexts.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QString& playerToMove(const Game& game)
{
    // The marked player is the one to move; the other name is taken otherwise.
    return game.player1Marked() ? game.setup().player1Name : game.setup().player2Name;
}

QString playerStatus(const QString& name, const Score& score)
{
    return texts::playerStatus(name, texts::pairs(score.found), texts::moves(score.moves));
}

} // namespace

QString cardName(const Game& game, const PictureStore& pictures, int place)
{
    // A face of 0 or more names a picture; any negative value means the card shows no picture.
    const int face = game.shownFace(place);
    const int row = cardRow(place) + 1;
    // Columns count from the first column in play: a card in column 4, with column 2 the first in
    // play, is column 3.
    const int column = cardColumn(place) - game.firstColumnInPlay() + 1;
    if (face >= 0 && game.cardFound(place))
        return texts::foundCardAt(pictures.faceName(face), row, column);
    const QString shows = face >= 0 ? pictures.faceName(face) : texts::faceDown();
    return texts::cardAt(shows, row, column);
}

QString whoseTurn(const Game& game)
{
    return texts::whoseTurn(playerToMove(game));
}

QString movesAgain(const Game& game)
{
    return texts::movesAgain(playerToMove(game));
}

int pairsFound(const Game& game)
{
    int found = 0;
    for (int place = 0; place < boardSize; ++place)
        found += game.inPlay(place) && game.cardFound(place) ? 1 : 0;
    return found / 2;
}

QString gameStatus(const Game& game)
{
    const GameSetup& setup = game.setup();
    // A game that is over but has pairs has been played to its end; one that is over with none is
    // the state before any game.
    const bool started = !game.gameOver() || pairsFound(game) > 0;
    if (!started)
        return texts::noGameYet();
    QString status;
    if (setup.single) {
        const Score& score = game.singleScore();
        status = texts::singleStatus(texts::moves(score.moves), score.found,
                                     game.playCardCount() / 2, spokenTime(game.clockText()));
    } else {
        QStringList sentences;
        if (!game.gameOver())
            sentences << whoseTurn(game);
        sentences << playerStatus(setup.player1Name, game.player1Score())
                  << playerStatus(setup.player2Name, game.player2Score());
        status = sentences.join(u". "_s);
    }
    // A finished game's status is wrapped in the after-the-end wording.
    return game.gameOver() ? texts::afterTheEnd(status) : status;
}

QString twoPlayerResult(const Game& game)
{
    const GameSetup& setup = game.setup();
    const Score& one = game.player1Score();
    const Score& two = game.player2Score();
    const AwardTo winner = awardWinner(one, two);
    // When awardWinner gives both, the game is a draw.
    if (winner == AwardTo::Both)
        return texts::draw(one.found, two.found, one.moves, two.moves);
    const bool first = winner == AwardTo::Player1;
    const Score& won = first ? one : two;
    const Score& lost = first ? two : one;
    const QString& name = first ? setup.player1Name : setup.player2Name;
    // More pairs decide first; with equal pairs the winner is named with both move counts.
    if (won.found != lost.found)
        return texts::winsByPairs(name, won.found, lost.found);
    return texts::winsByMoves(name, won.found, lost.found, won.moves, lost.moves);
}

QString gameOverNews(const Game& game)
{
    if (game.setup().single)
        return texts::gameOver();
    return QStringList{texts::gameOver(), twoPlayerResult(game)}.join(u". "_s);
}

QString whyIgnored(const Game& game, int place)
{
    if (game.gameOver())
        return pairsFound(game) > 0 ? texts::gameIsOver() : texts::noGameYet();
    const int face = game.shownFace(place);
    // While the turn-back button shows, only a face-down card gets a reason; every other card gets
    // an empty text.
    if (game.turnBackVisible())
        return face == Game::back ? texts::turnBackFirst() : QString();
    if (face >= 0 && game.cardFound(place))
        return texts::alreadyFound();
    if (face >= 0)
        return texts::alreadyOpen();
    return {};
}

QString spokenTime(const QString& clockText)
{
    // Minutes take any number of digits, seconds two, and only the first tenths digit is kept:
    // "00:12:34" gives 0 minutes, 12 seconds and "3".
    static const QRegularExpression form(u"^(\\d+):(\\d\\d):(\\d)\\d*$"_s);
    const QRegularExpressionMatch parts = form.match(clockText);
    if (!parts.hasMatch())
        return clockText;
    const int minutes = parts.captured(1).toInt();
    const QString seconds = texts::seconds(parts.captured(2).toInt(), parts.captured(3));
    // With no minutes, only the seconds are spoken.
    if (minutes == 0)
        return seconds;
    return texts::minutesAnd(minutes, seconds);
}
