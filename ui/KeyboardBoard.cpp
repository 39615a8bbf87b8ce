// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/KeyboardBoard.h"

#include "game/Dealing.h"
#include "game/Game.h"
#include "pictures/FaceNames.h"
#include "ui/Accessibility.h"
#include "ui/CardImage.h"
#include "ui/FocusRing.h"

#include <QAccessible>
#include <QKeyEvent>

KeyboardBoard::KeyboardBoard(const Game& game, QWidget* parent)
    : QWidget(parent)
    , game_(game)
{
    installAccessibleInterfaces();
    setObjectName(u"keyboardBoard"_qs);
    setAccessibleName(u"Spielfeld"_qs);
    setGeometry(parent->rect());
    setFocusPolicy(Qt::TabFocus);
    ring_ = new FocusRing(this, this); // made first, so that every card lies above it

    connect(&game, &Game::cardChanged, this, &KeyboardBoard::announceCard);
    connect(&game, &Game::pairFound, this, [this](int first, int second) {
        announceCard(first);
        announceCard(second);
    });
    connect(&game, &Game::boardChanged, this, [this] {
        // A new deal renames every card; a screen reader keeps names until it is told.
        for (int i = 0; i < boardSize; ++i)
            announceCard(i);
        resetCursor();
        if (game_.gameOver())
            setStatus({}); // the start-up mosaic: no game in play
        else
            showWhoseTurn();
    });
    connect(&game, &Game::smileysChanged, this, &KeyboardBoard::showWhoseTurn);
    // Made before the window connects its result windows, so the end is told before they open.
    connect(&game, &Game::singleGameOver, this, [this] { setStatus(u"Spiel beendet"_qs); });
    connect(&game, &Game::twoPlayerGameOver, this, [this] { setStatus(u"Spiel beendet"_qs); });
}

void KeyboardBoard::addCard(CardImage* card)
{
    cards_[static_cast<std::size_t>(card->index())] = card;
    card->installEventFilter(this);
}

bool KeyboardBoard::inPlay(int index) const
{
    return index >= 0 && index < boardSize && game_.shownFace(index) != Game::hidden;
}

int KeyboardBoard::firstColumn() const
{
    int column = 0;
    while (column < boardColumns - 1 && !inPlay(column * boardRows))
        ++column;
    return column;
}

int KeyboardBoard::lastColumn() const
{
    int column = boardColumns - 1;
    while (column > 0 && !inPlay(column * boardRows))
        --column;
    return column;
}

QList<CardImage*> KeyboardBoard::cardsInPlay() const
{
    QList<CardImage*> cards;
    for (int row = 0; row < boardRows; ++row)
        for (int column = firstColumn(); column <= lastColumn(); ++column)
            if (inPlay(column * boardRows + row))
                cards.append(card(column * boardRows + row));
    return cards;
}

QRect KeyboardBoard::playArea() const
{
    QRect area;
    for (const CardImage* each : cardsInPlay())
        area |= each->geometry();
    return area;
}

QString KeyboardBoard::cardName(int index) const
{
    const int face = game_.shownFace(index);
    QString shows = u"verdeckt"_qs;
    if (face >= 0)
        shows = game_.cardFound(index) ? faceName(face) + u", gefunden"_qs : faceName(face);
    return u"Karte Reihe %1, Spalte %2: %3"_qs.arg(cardRow(index) + 1)
        .arg(cardColumn(index) - firstColumn() + 1)
        .arg(shows);
}

void KeyboardBoard::takeFocusAfterStart()
{
    setFocus(Qt::OtherFocusReason); // the deal has put the cursor on the first card
}

void KeyboardBoard::activate(int index)
{
    if (!inPlay(index))
        return;
    moveCursorTo(index);
    emit cardActivated(index);
}

void KeyboardBoard::resetCursor()
{
    const int first = firstColumn() * boardRows;
    if (first == cursor_)
        announceFocus(); // the same place holds another card now
    moveCursorTo(first);
}

void KeyboardBoard::moveCursorTo(int index)
{
    CardImage* target = card(index);
    if (!target)
        return;
    const bool moved = index != cursor_;
    cursor_ = index;
    ring_->frame(target->geometry());
    if (moved)
        announceFocus();
}

void KeyboardBoard::announceFocus()
{
    if (!hasFocus())
        return;
    QAccessibleEvent event(card(cursor_), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void KeyboardBoard::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Qt tells a screen reader of the board's focus once this returns; the card follows it.
    QMetaObject::invokeMethod(this, &KeyboardBoard::announceFocus, Qt::QueuedConnection);
}

void KeyboardBoard::keyPressEvent(QKeyEvent* event)
{
    const int column = cardColumn(cursor_);
    const int row = cardRow(cursor_);
    const int first = firstColumn();
    const int last = lastColumn();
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
    case Qt::Key_Enter:
        // A held key must not turn a miss back before the player has seen it.
        if (!event->isAutoRepeat())
            activate(cursor_);
        return;
    default: QWidget::keyPressEvent(event); return;
    }
    moveCursorTo(toColumn * boardRows + toRow);
}

bool KeyboardBoard::eventFilter(QObject* watched, QEvent* event)
{
    // A card clicked with the mouse takes the cursor, for a player who mixes mouse and keys.
    if (event->type() == QEvent::MouseButtonPress) {
        if (auto* clicked = qobject_cast<CardImage*>(watched))
            moveCursorTo(clicked->index());
    }
    return QWidget::eventFilter(watched, event);
}

void KeyboardBoard::announceCard(int index)
{
    if (!inPlay(index))
        return;
    QAccessibleEvent event(card(index), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void KeyboardBoard::setStatus(const QString& status)
{
    if (accessibleDescription() != status)
        setAccessibleDescription(status);
}

void KeyboardBoard::showWhoseTurn()
{
    if (game_.setup().single) {
        setStatus({});
        return;
    }
    const QString& name = game_.smiley1Visible() ? game_.setup().player1Name : game_.setup().player2Name;
    setStatus(name + u" ist am Zug"_qs);
}
