// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/KeyboardBoard.h"

#include "game/Dealing.h"
#include "game/Game.h"
#include "pictures/FaceNames.h"
#include "ui/CardImage.h"
#include "ui/FocusRing.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The board: its children are the cards in play, row by row.
class BoardInterface final : public QAccessibleWidget {
public:
    explicit BoardInterface(KeyboardBoard* board)
        : QAccessibleWidget(board, QAccessible::Grouping)
    {}

    KeyboardBoard* board() const { return static_cast<KeyboardBoard*>(widget()); }

    int childCount() const override { return static_cast<int>(board()->cardsInPlay().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<CardImage*> cards = board()->cardsInPlay();
        if (index < 0 || index >= cards.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(cards[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        return static_cast<int>(board()->cardsInPlay().indexOf(child->object()));
    }
    QAccessibleInterface* focusChild() const override
    {
        if (!board()->hasFocus())
            return nullptr;
        return QAccessible::queryAccessibleInterface(board()->card(board()->cursor()));
    }
    QRect rect() const override
    {
        const QRect area = board()->playArea();
        return QRect(board()->mapToGlobal(area.topLeft()), area.size());
    }
};

// One card: a button that turns it, named by its place and what it shows.
class CardInterface final : public QAccessibleWidget {
public:
    explicit CardInterface(CardImage* card)
        : QAccessibleWidget(card, QAccessible::Button)
    {}

    KeyboardBoard* board() const { return qobject_cast<KeyboardBoard*>(widget()->parentWidget()); }
    int index() const { return static_cast<CardImage*>(widget())->index(); }

    bool underCursor() const
    {
        return board() && board()->hasFocus() && board()->cursor() == index();
    }

    // The description is the news of the moment the card was last announced at the cursor.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && board())
            return board()->cardName(index());
        if (t == QAccessible::Description && underCursor())
            return board()->news();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = board() != nullptr;
        s.focused = underCursor();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && board())
            board()->activate(index());
    }
    // No key names: a screen reader would read them after every card the cursor reaches.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* boardFactory(const QString& className, QObject* object)
{
    if (className == u"KeyboardBoard")
        return new BoardInterface(static_cast<KeyboardBoard*>(object));
    if (className == u"CardImage")
        return new CardInterface(static_cast<CardImage*>(object));
    return nullptr;
}

// Hands news to the window that opens next, such as the TOP TEN list, a message or the result
// at the end of a game: a screen reader presents only that window, not the card announced just
// before it opened, so the news is told as the first words of the window's name. Gone once the
// event loop runs again, so that it never reaches a window opened later.
class NewsForNextWindow final : public QObject {
public:
    NewsForNextWindow(const QString& news, QObject* parent)
        : QObject(parent)
        , news_(news)
    {
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(0, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QDialog*>(watched);
        if (window && event->type() == QEvent::Show) {
            const QString name = window->accessibleName().isEmpty()
                                     ? window->windowTitle().simplified()
                                     : window->accessibleName();
            window->setAccessibleName(news_ + u". "_s + name);
            QCoreApplication::instance()->removeEventFilter(this);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString news_;
};

} // namespace

KeyboardBoard::KeyboardBoard(const Game& game, QWidget* parent)
    : QWidget(parent)
    , game_(game)
{
    // A screen reader sees the board as a group of the cards in play (cards outside the level are
    // left out), each card a button named by its place and what it shows.
    static const bool described = [] {
        QAccessible::installFactory(boardFactory);
        return true;
    }();
    Q_UNUSED(described);
    setObjectName(u"keyboardBoard"_s);
    setAccessibleName(u"Spielfeld"_s);
    setGeometry(parent->rect());
    setFocusPolicy(Qt::TabFocus);
    ring_ = new FocusRing(this, this); // made first, so that every card lies above it

    connect(&game, &Game::cardChanged, this, &KeyboardBoard::cardChanged);
    connect(&game, &Game::pairFound, this, [this](int first, int second) {
        cardChanged(first);
        cardChanged(second);
    });
    connect(&game, &Game::boardChanged, this, [this] {
        pendingNews_.clear();
        resetCursor();
        // A new deal renames every card; a screen reader keeps names until it is told.
        for (int i = 0; i < boardSize; ++i)
            cardChanged(i);
        if (game_.gameOver()) {
            setStatus({}); // the start-up mosaic: no game in play
            return;
        }
        showWhoseTurn();
        if (!game_.setup().single)
            tell(whoseTurn());
    });
    connect(&game, &Game::smileysChanged, this, &KeyboardBoard::showWhoseTurn);
    // The miss is face down again; in a two-player game the turn has passed with it.
    connect(&game, &Game::turnBackChanged, this, [this](bool visible) {
        if (visible || game_.gameOver())
            return;
        tell(u"Umgedreht"_s);
        if (!game_.setup().single)
            tell(whoseTurn());
    });
    // Made before the window connects its result windows, so the end is told before they open.
    auto end = [this] {
        setStatus(u"Spiel beendet"_s);
        tell(u"Spiel beendet"_s);
        announce();
        new NewsForNextWindow(u"Spiel beendet"_s, this);
    };
    connect(&game, &Game::singleGameOver, this, end);
    connect(&game, &Game::twoPlayerGameOver, this, end);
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
    QString shows = u"verdeckt"_s;
    if (face >= 0)
        shows = game_.cardFound(index) ? faceName(face) + u", gefunden"_s : faceName(face);
    return u"Karte Reihe %1, Spalte %2: %3"_s.arg(cardRow(index) + 1)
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
    Q_EMIT cardActivated(index);
}

void KeyboardBoard::resetCursor()
{
    // No announcement of the move: the renamed cards follow, and the card is heard once they are.
    cursor_ = firstColumn() * boardRows;
    news_.clear();
    if (CardImage* target = card(cursor_))
        ring_->frame(target->geometry());
    announceSoon();
}

void KeyboardBoard::moveCursorTo(int index)
{
    CardImage* target = card(index);
    if (!target)
        return;
    const bool moved = index != cursor_;
    cursor_ = index;
    ring_->frame(target->geometry());
    if (moved) {
        news_.clear();
        announceFocus();
    }
}

void KeyboardBoard::announceFocus()
{
    if (!hasFocus())
        return;
    QAccessibleEvent event(card(cursor_), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void KeyboardBoard::cardChanged(int index)
{
    if (!inPlay(index))
        return;
    if (index == cursor_) {
        announceSoon(); // told there, once the move is done
        return;
    }
    tellNewName(index);
}

void KeyboardBoard::tellNewName(int index)
{
    QAccessibleEvent event(card(index), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void KeyboardBoard::tell(const QString& news)
{
    pendingNews_.append(news);
    announceSoon();
}

// A move changes cards, the turn and the turn-back button one after another; they are heard
// together, once the move is done.
void KeyboardBoard::announceSoon()
{
    if (announcing_)
        return;
    announcing_ = true;
    QMetaObject::invokeMethod(this, &KeyboardBoard::announce, Qt::QueuedConnection);
}

void KeyboardBoard::announce()
{
    if (!announcing_)
        return;
    announcing_ = false;
    if (!hasFocus()) {
        // The board may be waiting for the focus while its window becomes active again (a dialog
        // has just closed): the card is told with its news when the focus comes. A screen reader
        // that is elsewhere is only told of the new name.
        if (window()->focusWidget() == this)
            return;
        pendingNews_.clear();
        news_.clear();
        if (inPlay(cursor_))
            tellNewName(cursor_);
        return;
    }
    news_ = pendingNews_.join(u". "_s);
    pendingNews_.clear();
    if (!QAccessible::isActive())
        return;
    // The card under the cursor becomes a new object for the screen reader, which then reads it
    // as a focus that has moved, with its new name and the news.
    QAccessibleInterface* old = QAccessible::queryAccessibleInterface(card(cursor_));
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    announceFocus();
}

void KeyboardBoard::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Qt tells a screen reader of the board's focus once this returns; the card follows it.
    announceSoon();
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

void KeyboardBoard::setStatus(const QString& status)
{
    if (accessibleDescription() != status)
        setAccessibleDescription(status);
}

void KeyboardBoard::showWhoseTurn()
{
    setStatus(game_.setup().single ? QString() : whoseTurn());
}

QString KeyboardBoard::whoseTurn() const
{
    const QString& name =
        game_.smiley1Visible() ? game_.setup().player1Name : game_.setup().player2Name;
    return name + u" ist am Zug"_s;
}
