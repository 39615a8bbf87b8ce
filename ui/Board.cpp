// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Board.h"

#include "game/Dealing.h"
#include "game/Game.h"
#include "pictures/FaceNames.h"
#include "pictures/PictureStore.h"
#include "ui/Accessibility.h"
#include "ui/CardImage.h"
#include "ui/FocusRing.h"
#include "ui/Style.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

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

Board::Board(const Game& game, const PictureStore& pictures, QWidget* parent)
    : QWidget(parent)
    , game_(game)
    , pictures_(pictures)
{
    // A screen reader sees the board as a group of the cards in play (cards outside the level are
    // left out), each card a button named by its place and what it shows.
    static const bool described = [] {
        QAccessible::installFactory(boardFactory);
        return true;
    }();
    Q_UNUSED(described);
    setObjectName(u"board"_s);
    setAccessibleName(u"Spielfeld"_s);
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

    connect(&game, &Game::cardChanged, this, &Board::announceCard);
    connect(&game, &Game::cardChanged, this, &Board::showCard);
    connect(&game, &Game::pairFound, this, [this](int first, int second) {
        announceCard(first);
        announceCard(second);
        if (!game_.setup().single && pairsFound() < game_.playCardCount() / 2)
            tell(whoseTurn() + u" und zieht noch einmal"_s);
    });
    connect(&game, &Game::boardChanged, this, [this] {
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
        tell(u"Neues Spiel mit %1 Paaren"_s.arg(game_.playCardCount() / 2));
        if (!game_.setup().single)
            tell(whoseTurn());
    });
    connect(&game, &Game::boardChanged, this, &Board::showCards);
    connect(&game, &Game::turnMarkerChanged, this, &Board::showWhoseTurn);
    // The miss is face down again; in a two-player game the turn has passed with it.
    connect(&game, &Game::turnBackChanged, this, [this](bool visible) {
        if (visible || game_.gameOver())
            return;
        tell(u"Umgedreht"_s);
        if (!game_.setup().single)
            tell(whoseTurn());
    });
    // Made before the window connects its result windows, so the end is told before they open.
    // The window that follows hears first who won this game, before it tells the tally.
    auto end = [this] {
        setStatus(u"Spiel beendet"_s);
        pendingNews_.clear(); // the end is all that is left to tell of the last move
        tell(u"Spiel beendet"_s);
        announce();
        const QString result = game_.setup().single ? QString() : u". "_s + twoPlayerResult();
        new NewsForNextWindow(u"Spiel beendet"_s + result, this);
    };
    connect(&game, &Game::singleGameOver, this, end);
    connect(&game, &Game::twoPlayerGameOver, this, end);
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
    const int face = game_.shownFace(place);
    const int row = cardRow(place) + 1;
    const int column = cardColumn(place) - game_.firstColumnInPlay() + 1;
    if (face >= 0 && game_.cardFound(place))
        return u"%1 gefunden, %2, %3"_s.arg(faceName(face)).arg(row).arg(column);
    const QString shows = face >= 0 ? faceName(face) : u"verdeckt"_s;
    return u"%1, Reihe %2, Spalte %3"_s.arg(shows).arg(row).arg(column);
}

int Board::pairsFound() const
{
    int found = 0;
    for (int place = 0; place < boardSize; ++place)
        found += game_.inPlay(place) && game_.cardFound(place) ? 1 : 0;
    return found / 2;
}

namespace {

QString counted(int count, const QString& one, const QString& more)
{
    return u"%1 %2"_s.arg(count).arg(count == 1 ? one : more);
}

QString playerStatus(const QString& name, const Score& score)
{
    return u"%1: %2, %3"_s.arg(name, counted(score.found, u"Paar"_s, u"Paare"_s),
                               counted(score.moves, u"Zug"_s, u"Züge"_s));
}

} // namespace

QString Board::status() const
{
    const GameSetup& setup = game_.setup();
    const bool started = !game_.gameOver() || pairsFound() > 0;
    if (!started)
        return u"Noch kein Spiel. Alt+S startet ein Spiel."_s;
    const QString state = game_.gameOver() ? u"Spiel beendet. "_s : QString();
    if (setup.single) {
        const Score& score = game_.singleScore();
        return state
               + u"%1, %2 von %3 Paaren gefunden, Zeit %4"_s
                     .arg(counted(score.moves, u"Zug"_s, u"Züge"_s))
                     .arg(score.found)
                     .arg(game_.playCardCount() / 2)
                     .arg(spokenTime(game_.clockText()));
    }
    const QString turn = game_.gameOver() ? QString() : whoseTurn() + u". "_s;
    return state + turn + playerStatus(setup.player1Name, game_.player1Score()) + u". "_s
           + playerStatus(setup.player2Name, game_.player2Score());
}

QString Board::twoPlayerResult() const
{
    const GameSetup& setup = game_.setup();
    const Score& one = game_.player1Score();
    const Score& two = game_.player2Score();
    const AwardTo winner = awardWinner(one, two);
    if (winner == AwardTo::Both) {
        return u"Unentschieden mit %1 zu %2 Paaren und %3 zu %4 Zügen, beide bekommen einen Sieg"_s
            .arg(one.found)
            .arg(two.found)
            .arg(one.moves)
            .arg(two.moves);
    }
    const bool first = winner == AwardTo::Player1;
    const Score& won = first ? one : two;
    const Score& lost = first ? two : one;
    const QString& name = first ? setup.player1Name : setup.player2Name;
    if (won.found != lost.found)
        return u"%1 gewinnt mit %2 zu %3 Paaren"_s.arg(name).arg(won.found).arg(lost.found);
    return u"%1 gewinnt bei %2 zu %3 Paaren mit weniger Zügen, %4 zu %5"_s.arg(name)
        .arg(won.found)
        .arg(lost.found)
        .arg(won.moves)
        .arg(lost.moves);
}

QString Board::keyHelp()
{
    return u"Tasten: Pfeiltasten bewegen auf den Karten, Pos1 und Ende zum Rand der Reihe. "
           "Leertaste oder Eingabe dreht die Karte um. N springt zur nächsten verdeckten Karte, "
           "Umschalt+N zur vorigen. S sagt den Spielstand, H diese Tasten. Alt+S startet ein "
           "neues Spiel, Alt+E beendet. F10 öffnet das Menü, F1 die Hilfe; in der Hilfe führt "
           "Tab zum Text, den Pfeil hoch und runter zeilenweise lesen."_s;
}

QString Board::whyIgnored(int place) const
{
    if (game_.gameOver()) {
        return pairsFound() > 0 ? u"Das Spiel ist beendet. Alt+S startet ein neues Spiel."_s
                                : u"Noch kein Spiel. Alt+S startet ein Spiel."_s;
    }
    const int face = game_.shownFace(place);
    if (game_.turnBackVisible()) {
        if (face == Game::back)
            return u"Erst die zwei offenen Karten umdrehen: Leertaste auf einer offenen Karte."_s;
        return {};
    }
    if (face >= 0 && game_.cardFound(place))
        return u"Schon gefunden. Wähle eine verdeckte Karte."_s;
    if (face >= 0)
        return u"Diese Karte liegt schon offen. Wähle eine zweite, verdeckte Karte."_s;
    return {};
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
    tell(u"Keine andere verdeckte Karte"_s);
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
        const QString why = whyIgnored(cursor_);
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
            tell(event->key() == Qt::Key_S ? status() : keyHelp());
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

void Board::setStatus(const QString& status)
{
    if (accessibleDescription() != status)
        setAccessibleDescription(status);
}

void Board::showWhoseTurn()
{
    setStatus(game_.setup().single ? QString() : whoseTurn());
}

QString Board::whoseTurn() const
{
    const QString& name =
        game_.player1Marked() ? game_.setup().player1Name : game_.setup().player2Name;
    return name + u" ist am Zug"_s;
}
