// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "highscore/TopTenList.h"
#include "ui/TiledDialog.h"

#include <QDialog>
#include <QPointer>
#include <array>

struct GameState;
struct Platform;
class PictureStore;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

// frmHSC: one level's TOP TEN list, opened modally from the menu or after a single-player game
// that entered the list (then its caption scrolls a congratulation). Built afresh for every
// showing and discarded when it closes.
class TopTenWindow : public TiledDialog {
    Q_OBJECT
public:
    // hscPath is the file of the level shown: delete-all empties that one.
    TopTenWindow(GameState& state, Platform& platform, const PictureStore& pictures, TopTenList& hsc,
                 const QString& hscPath, QWidget* parent = nullptr);

    QListWidget* List1 = nullptr; // kept in ascending text order: index i is place i + 1
    QTimer* timerhighscore = nullptr;
    QLabel* movesCaption = nullptr;        // "1"
    std::array<QLabel*, 9> foundCaption{}; // "2" to "10"
    QLabel* timeCaption = nullptr;        // "Zeit"
    QLabel* player1MovesCaption = nullptr;        // "Datum"
    QLabel* player2MovesCaption = nullptr;        // "Name"
    QLabel* player1FoundCaption = nullptr;        // "Züge"
    QPushButton* cmdok = nullptr;
    QPushButton* cmdlöschen = nullptr;

    // Fills List1 with one line per complete entry of hsc.entriesText().
    void FillTopTenList();

    void cmdok_Click();
    void cmdlöschen_Click();
    void timerhighscore_Timer();
    void Form_Resize();

public slots:
    // Every way out (OK, Escape) counts as OK.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tellCurrentLine();

    GameState& state_;
    Platform& platform_;
    TopTenList& hsc_;
    QString hscPath_;
    bool applausePlayed_ = false;
};

// Result entry and the list windows: ranks a finished single-player game against its level's list,
// saves it and shows the list, or shows a level's list from the menu (topTenFromMenu true).
// hscPath and levelTitle name the level: the game's own level at the end of a game.
class TopTenLists {
public:
    TopTenLists(GameState& state, Platform& platform, const PictureStore& pictures, QWidget* owner);

    // Returns when the window or its message box has been closed. A failure of the file system
    // is announced in a message box ("FEHLER !") and the game goes on; nothing is then claimed
    // as saved.
    void ProcessTopTen(const QString& hscPath, const QString& levelTitle);

    // The caption the next window opens with (set by the menu path and at start-up).
    void setCaption(const QString& caption) { caption_ = caption; }

    TopTenList& module() { return hsc_; }
    // The window while it is shown (for tests and the banner); null otherwise.
    TopTenWindow* frmHSC() const { return window_; }

private:
    void showWindow(const QString& hscPath, const QString& caption, qsizetype selectedLine,
                    bool scrolling);
    void showSorry(const QString& text);
    void showFailure(const QString& consequence);

    GameState& state_;
    Platform& platform_;
    const PictureStore& pictures_;
    QWidget* owner_;
    TopTenList hsc_;
    QString caption_ = u"TOP TEN"_qs;
    QPointer<TopTenWindow> window_;
};
