// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Dealing.h"

#include <QList>
#include <QWidget>
#include <array>

class CardImage;
class FocusRing;
class Game;

// The board for the keyboard and for screen readers: the card images live on it, and a cursor
// moves over the cards in play.
//
// The board is one stop of the window's tab chain; while it has the focus, a screen reader is told
// that the card under the cursor has it, and follows the cursor from card to card. The arrow keys
// move the cursor and wrap at the ends of a row or column, Home and End go to the ends of the row,
// with Ctrl to the first and the last card. Space or Return turns the card under the cursor exactly
// as a click on it does: the board only asks for it through cardActivated.
//
// It tells a screen reader what happens where the player is: the card under the cursor is handed
// to it afresh, as a new object that takes the focus, whenever the card turns, joins a found pair
// or is turned back, and then it also carries the news of that moment as its description: whose
// turn it is, a miss turned back, the end of the game. A screen reader reads a focus that arrives
// on a new object, while it stays silent on a changed name or description of the object it is on.
// Other cards that change only tell of their new names. Whose turn it is also stays the board's
// description. The end of a game opens a window at once, which the screen reader presents in
// place of the card; that window's name begins with "Spiel beendet".
class KeyboardBoard : public QWidget {
    Q_OBJECT
public:
    // Covers the whole of parent, so that cards keep their places in parent's coordinates.
    KeyboardBoard(const Game& game, QWidget* parent);

    // Takes a card image that was made with this board as its parent.
    void addCard(CardImage* card);
    CardImage* card(int index) const { return cards_[static_cast<std::size_t>(index)]; }

    int cursor() const { return cursor_; }
    // The cards in play, row by row from the top, each row from the left.
    QList<CardImage*> cardsInPlay() const;
    // What a screen reader says of a card: "Karte Reihe 2, Spalte 5: Apfel, gefunden". Rows and
    // columns count the cards in play from 1, from the top left.
    QString cardName(int index) const;
    // The bounds of the cards in play, in the board's coordinates.
    QRect playArea() const;

    // After a start: the cursor on the first card in play, the keyboard focus on the board.
    void takeFocusAfterStart();
    // Moves the cursor to a card and turns it, as Space there would.
    void activate(int index);
    // What happened at the last change that was announced at the cursor ("Blau ist am Zug",
    // "Umgedreht", "Spiel beendet"); empty once the cursor moves on.
    const QString& news() const { return news_; }

Q_SIGNALS:
    void cardActivated(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveCursorTo(int index);
    void resetCursor();
    void cardChanged(int index);
    void tellNewName(int index);
    void tell(const QString& news);
    void announceSoon();
    void announce();
    void announceFocus();
    void setStatus(const QString& status);
    void showWhoseTurn();
    QString whoseTurn() const;
    bool inPlay(int index) const;
    int firstColumn() const;
    int lastColumn() const;

    const Game& game_;
    std::array<CardImage*, boardSize> cards_{};
    FocusRing* ring_;
    int cursor_ = 0;
    QString news_;
    QStringList pendingNews_;
    bool announcing_ = false; // an announcement at the cursor is due
};
