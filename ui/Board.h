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
class PictureStore;

// The board: the 84 card places, shown as the game says, played with the mouse, the keys and a
// screen reader alike. Whatever the input, a chosen card goes to the game through cardChosen(); the
// board decides no rule, and asks the game which places are in play.
//
// The board is one stop of the window's tab chain; while it has the focus, a screen reader is told
// that the card under the cursor has it, and follows the cursor from card to card. The arrow keys
// move the cursor and wrap at the ends of a row or column, Home and End go to the ends of the row,
// with Ctrl to the first and the last card, N to the next face-down card and Shift+N to the one
// before. Space or Return chooses the card under the cursor exactly as a click on it does, and a
// click moves the cursor to the clicked card. A key that the game ignores there is answered with
// the reason; S tells the status of the game and H the keys.
//
// It tells a screen reader what happens where the player is (BoardSpeech.cpp): the card under the
// cursor is handed to it afresh, as a new object that takes the focus, whenever the card turns,
// joins a found pair or is turned back, and then it also carries the news of that moment as its
// description: whose turn it is, a miss turned back, the end of the game. A screen reader reads a
// focus that arrives on a new object, while it stays silent on a changed name or description of
// the object it is on. Other cards that change only tell of their new names. Whose turn it is also
// stays the board's description. The end of a game opens a window at once, which the screen reader
// presents in place of the card; the window that opens is told the end itself (gameOverNews()).
class Board : public QWidget {
    Q_OBJECT
public:
    // Covers the whole of parent, so that cards keep their places in parent's coordinates. The
    // cards show the pictures of the store.
    Board(const Game& game, const PictureStore& pictures, QWidget* parent);

    CardImage* card(int place) const { return cards_[static_cast<std::size_t>(place)]; }

    int cursor() const { return cursor_; }
    // The cards in play, row by row from the top, each row from the left.
    QList<CardImage*> cardsInPlay() const;
    // What a screen reader says of a card (see ::cardName in GameInWords.h).
    QString cardName(int place) const;
    // The bounds of the cards in play, in the board's coordinates.
    QRect playArea() const;

    // Every card again as the game shows it, with the store's pictures.
    void showCards();
    // After a start: the cursor on the first card in play, the keyboard focus on the board.
    void takeFocusAfterStart();
    // Moves the cursor to a card in play and chooses it, as Space there would.
    void choose(int place);
    // What happened at the last change that was announced at the cursor ("Blau ist am Zug",
    // "Umgedreht", "Spiel beendet"); empty once the cursor moves on.
    const QString& news() const { return news_; }

Q_SIGNALS:
    // A card clicked, or chosen with the keys or by a screen reader.
    void cardChosen(int place);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCard(int place);
    void moveCursorTo(int place);
    void jumpToFaceDown(int step);
    void resetCursor();

    // What a screen reader is told (BoardSpeech.cpp).
    static void describeToScreenReaders(); // the board's and the cards' accessible interfaces
    void tellWhatHappens();                // the game's changes, told at the cursor
    void announceCard(int place);          // tells a screen reader of a card that changed
    void tellNewName(int place);
    // What the board has to say at the cursor: news of this moment, heard with the card under
    // the cursor once the move is done.
    void tell(const QString& news);
    void announceSoon();
    void announce();
    void announceFocus();
    void setStatus(const QString& status);
    void showWhoseTurn();

    const Game& game_;
    const PictureStore& pictures_;
    std::array<CardImage*, boardSize> cards_{};
    FocusRing* ring_;
    int cursor_ = 0;
    int lastPressed_ = -1; // the card that took the last press of the left button
    QString news_;
    QStringList pendingNews_;
    bool announcing_ = false; // an announcement at the cursor is due
};
