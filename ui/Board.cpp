// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Board.h"

#include "game/Dealing.h"
#include "game/Game.h"
#include "pictures/PictureStore.h"
#include "ui/CardImage.h"
#include "ui/FocusRing.h"
#include "ui/GameInWords.h"
#include "ui/Style.h"
#include "ui/texts/SpokenTexts.h"

#include <QKeyEvent>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

Board::Board(const Game& game, const PictureStore& pictures, QWidget* parent)
    : QWidget(parent)
    , game_(game)
    , pictures_(pictures)
{
    describeToScreenReaders();
    setObjectName(u"board"_s);
    setAccessibleName(texts::boardName());
    setGeometry(parent->rect());
    setFocusPolicy(Qt::TabFocus);
    ring_ = new FocusRing(this, this); // made first, so that every card lies above it
    for (int place = 0; place < boardSize; ++place) {
        auto* card = new CardImage(place, this);
        card->setGeometry(
            twipsRect(960 + 720 * cardColumn(place), 240 + 960 * cardRow(place), 675, 900));
        card->installEventFilter(this);
        cards_[static_cast<std::size_t>(place)] = card;
    }

    tellWhatHappens(); // first: a changed card is told before it is shown anew
    connect(&game, &Game::cardChanged, this, &Board::showCard);
    connect(&game, &Game::boardChanged, this, &Board::showCards);
}

void Board::showCard(int place)
{
    CardImage* shown = card(place);
    const int face = game_.shownFace(place);
    shown->setVisible(face != Game::hidden);
    if (face == Game::back)
        shown->setPicture(pictures_.cardBack);
    else if (face >= 0 && face < PictureStore::faceCount)
        shown->setPicture(pictures_.faces[static_cast<std::size_t>(face)]);
}

void Board::showCards()
{
    for (int place = 0; place < boardSize; ++place)
        showCard(place);
}

QList<CardImage*> Board::cardsInPlay() const
{
    QList<CardImage*> cards;
    for (int row = 0; row < boardRows; ++row)
        for (int column = game_.firstColumnInPlay(); column <= game_.lastColumnInPlay(); ++column)
            cards.append(card(column * boardRows + row));
    return cards;
}

QRect Board::playArea() const
{
    QRect area;
    for (const CardImage* each : cardsInPlay())
        area |= each->geometry();
    return area;
}

QString Board::cardName(int place) const
{
    return ::cardName(game_, pictures_, place);
}

void Board::jumpToFaceDown(int step)
{
    const QList<CardImage*> cards = cardsInPlay();
    const auto count = cards.size();
    qsizetype at = cards.indexOf(card(cursor_));
    for (qsizetype tried = 1; tried < count; ++tried) {
        const qsizetype index = ((at + step * tried) % count + count) % count;
        if (game_.shownFace(cards[index]->index()) == Game::back) {
            moveCursorTo(cards[index]->index());
            return;
        }
    }
    tell(texts::noOtherFaceDown());
}

void Board::takeFocusAfterStart()
{
    setFocus(Qt::OtherFocusReason); // the deal has put the cursor on the first card
}

void Board::choose(int place)
{
    if (!game_.inPlay(place))
        return;
    moveCursorTo(place);
    Q_EMIT cardChosen(place);
}

void Board::resetCursor()
{
    // No announcement of the move: the renamed cards follow, and the card is heard once they are.
    cursor_ = game_.firstColumnInPlay() * boardRows;
    news_.clear();
    if (CardImage* target = card(cursor_))
        ring_->frame(target->geometry());
    announceSoon();
}

void Board::moveCursorTo(int place)
{
    CardImage* target = card(place);
    if (!target)
        return;
    const bool moved = place != cursor_;
    cursor_ = place;
    ring_->frame(target->geometry());
    if (moved) {
        news_.clear();
        announceFocus();
    }
}

void Board::keyPressEvent(QKeyEvent* event)
{
    const int column = cardColumn(cursor_);
    const int row = cardRow(cursor_);
    const int first = game_.firstColumnInPlay();
    const int last = game_.lastColumnInPlay();
    const int columns = last - first + 1;
    const bool control = event->modifiers() & Qt::ControlModifier;
    int toColumn = column;
    int toRow = row;
    switch (event->key()) {
    case Qt::Key_Left: toColumn = first + (column - first + columns - 1) % columns; break;
    case Qt::Key_Right: toColumn = first + (column - first + 1) % columns; break;
    case Qt::Key_Up: toRow = (row + boardRows - 1) % boardRows; break;
    case Qt::Key_Down: toRow = (row + 1) % boardRows; break;
    case Qt::Key_Home:
        toColumn = first;
        toRow = control ? 0 : row;
        break;
    case Qt::Key_End:
        toColumn = last;
        toRow = control ? boardRows - 1 : row;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // A held key must not turn a miss back before the player has seen it.
        if (event->isAutoRepeat())
            return;
        const QString why = whyIgnored(game_, cursor_);
        if (!why.isEmpty())
            tell(why);
        choose(cursor_);
        return;
    }
    case Qt::Key_N:
    case Qt::Key_S:
    case Qt::Key_H:
        if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            QWidget::keyPressEvent(event);
        else if (event->key() == Qt::Key_N)
            jumpToFaceDown(event->modifiers() & Qt::ShiftModifier ? -1 : 1);
        else
            tell(event->key() == Qt::Key_S ? gameStatus(game_) : texts::boardKeys());
        return;
    default: QWidget::keyPressEvent(event); return;
    }
    moveCursorTo(toColumn * boardRows + toRow);
}

// A press of the left button on a card chooses it, as Space there would, also when the game
// ignores it; a card pressed with any button takes the cursor, for a player who mixes mouse and
// keys.
//
// Qt turns a quick second press into a double click wherever it lands, and the cards lie only a
// few pixels apart. On the card that took the first press it is swallowed, so that it cannot turn
// a miss back before the player has seen it; on any other card it is a press of its own.
bool Board::eventFilter(QObject* watched, QEvent* event)
{
    auto* pressed = qobject_cast<CardImage*>(watched);
    const QEvent::Type type = event->type();
    if (!pressed || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick))
        return QWidget::eventFilter(watched, event);
    event->accept(); // the card's own: it goes no further up to the board
    const int place = pressed->index();
    if (type == QEvent::MouseButtonPress)
        moveCursorTo(place);
    else if (place == lastPressed_)
        return true;
    if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        lastPressed_ = place;
        Q_EMIT cardChosen(place);
    }
    return true;
}
