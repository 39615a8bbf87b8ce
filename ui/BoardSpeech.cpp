// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the board tells a screen reader: the accessible interfaces of the board and its cards, and
// the news of each move, told at the cursor.
#include "ui/Board.h"

#include "game/Game.h"
#include "ui/CardImage.h"
#include "ui/GameInWords.h"
#include "ui/texts/SpokenTexts.h"

#include <QAccessible>
#include <QAccessibleWidget>

using namespace Qt::StringLiterals;

namespace {

// The board: its children are the cards in play, row by row.
class BoardInterface final : public QAccessibleWidget {
public:
    explicit BoardInterface(Board* board)
        : QAccessibleWidget(board, QAccessible::Grouping)
    {}

    Board* board() const { return static_cast<Board*>(widget()); }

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

    Board* board() const { return qobject_cast<Board*>(widget()->parentWidget()); }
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
            board()->choose(index());
    }
    // No key names: a screen reader would read them after every card the cursor reaches.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* boardFactory(const QString& className, QObject* object)
{
    if (className == u"Board")
        return new BoardInterface(static_cast<Board*>(object));
    if (className == u"CardImage")
        return new CardInterface(static_cast<CardImage*>(object));
    return nullptr;
}

} // namespace

// A screen reader sees the board as a group of the cards in play (cards outside the level are left
// out), each card a button named by its place and what it shows.
void Board::describeToScreenReaders()
{
    static const bool described = [] {
        QAccessible::installFactory(boardFactory);
        return true;
    }();
    Q_UNUSED(described);
}

void Board::tellWhatHappens()
{
    connect(&game_, &Game::cardChanged, this, &Board::announceCard);
    connect(&game_, &Game::pairFound, this, [this](int first, int second) {
        announceCard(first);
        announceCard(second);
        if (!game_.setup().single && pairsFound(game_) < game_.playCardCount() / 2)
            tell(movesAgain(game_));
    });
    connect(&game_, &Game::boardChanged, this, [this] {
        pendingNews_.clear();
        const int left = cursor_;
        resetCursor();
        // A new deal renames every card; a screen reader keeps names until it is told. The card
        // the cursor has just left is still the screen reader's focus, whose rename it fails on:
        // it becomes a new object instead, read afresh when the cursor comes back.
        for (int place = 0; place < boardSize; ++place) {
            if (place == left && place != cursor_ && hasFocus()) {
                QAccessibleInterface* old = QAccessible::queryAccessibleInterface(card(place));
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
                continue;
            }
            announceCard(place);
        }
        if (game_.gameOver()) {
            setStatus({}); // the start-up mosaic: no game in play
            return;
        }
        showWhoseTurn();
        tell(texts::newDeal(game_.playCardCount() / 2));
        if (!game_.setup().single)
            tell(whoseTurn(game_));
    });
    connect(&game_, &Game::turnMarkerChanged, this, &Board::showWhoseTurn);
    // The miss is face down again; in a two-player game the turn has passed with it.
    connect(&game_, &Game::turnBackChanged, this, [this](bool visible) {
        if (visible || game_.gameOver())
            return;
        tell(texts::turnedBack());
        if (!game_.setup().single)
            tell(whoseTurn(game_));
    });
    // Made before the window connects its result windows, so the end is told before they open.
    auto end = [this] {
        setStatus(texts::gameOver());
        pendingNews_.clear(); // the end is all that is left to tell of the last move
        tell(texts::gameOver());
        announce();
    };
    connect(&game_, &Game::singleGameOver, this, end);
    connect(&game_, &Game::twoPlayerGameOver, this, end);
}

void Board::announceFocus()
{
    if (!hasFocus())
        return;
    QAccessibleEvent event(card(cursor_), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void Board::announceCard(int place)
{
    if (!game_.inPlay(place))
        return;
    if (place == cursor_) {
        announceSoon(); // told there, once the move is done
        return;
    }
    tellNewName(place);
}

void Board::tellNewName(int place)
{
    QAccessibleEvent event(card(place), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void Board::tell(const QString& news)
{
    pendingNews_.append(news);
    announceSoon();
}

// A move changes cards, the turn and the turn-back button one after another; they are heard
// together, once the move is done.
void Board::announceSoon()
{
    if (announcing_)
        return;
    announcing_ = true;
    QMetaObject::invokeMethod(this, &Board::announce, Qt::QueuedConnection);
}

void Board::announce()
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
        if (game_.inPlay(cursor_))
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

void Board::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Qt tells a screen reader of the board's focus once this returns; the card follows it.
    announceSoon();
}

void Board::setStatus(const QString& status)
{
    if (accessibleDescription() != status)
        setAccessibleDescription(status);
}

void Board::showWhoseTurn()
{
    setStatus(game_.setup().single ? QString() : whoseTurn(game_));
}
