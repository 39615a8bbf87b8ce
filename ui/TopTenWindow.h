// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "highscore/TopTenList.h"
#include "ui/TiledDialog.h"

#include <QDialog>
#include <QPointer>
#include <array>

struct Level;
struct Platform;
class PictureStore;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;
class SoundPlayer;

// One level's TOP TEN list, opened modally from the menu or after a single-player game that
// entered the list (then its caption scrolls a congratulation). Built afresh for every showing and
// discarded when it closes.
class TopTenWindow : public TiledDialog {
    Q_OBJECT
public:
    // listPath is the file of the level shown: delete-all empties that one.
    TopTenWindow(Platform& platform, const PictureStore& pictures, TopTenList& topTen,
                 const QString& listPath, QWidget* parent = nullptr);

    QListWidget* list = nullptr; // kept in ascending text order: index i is place i + 1
    QTimer* bannerTimer = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* deleteAllButton = nullptr;

    // Fills the list with one line per complete entry of the TOP TEN list.
    void fillList();
    // The caption scrolls the congratulation for a fresh result, starting at its beginning.
    void showBanner(const QString& banner);
    // Asks, then empties the list and its file.
    void deleteAll();
    // Moves the congratulation in the caption on by one character.
    void scrollBanner();

public Q_SLOTS:
    // Every way out (OK, Escape) counts as OK.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tellCurrentLine();

    Platform& platform_;
    TopTenList& topTen_;
    QString listPath_;
    QString banner_;
    std::int16_t bannerPos_ = 1;
};

// Result entry and the list windows: ranks a finished single-player game against its level's list,
// saves it and shows the list, or shows a level's list as it stands. A failure of the file system
// is announced in a message box ("FEHLER !") and the game goes on; nothing is then claimed as
// saved. Both return when the window or its message box has been closed.
class TopTenLists {
public:
    // cues are the sounds behind the loudspeaker switch; the "checker" of a saved result sounds
    // whatever the switch says.
    TopTenLists(Platform& platform, SoundPlayer& cues, const PictureStore& pictures,
                QWidget* owner);

    // A level's list from the menu.
    void showList(const Level& level);
    // A finished single-player game of the level.
    void enterResult(const Level& level, int moves, const QString& time, const QString& playerName);

    TopTenList& list() { return topTen_; }
    // The window while it is shown (for tests and the banner); null otherwise.
    TopTenWindow* window() const { return window_; }

private:
    QString pathOf(const Level& level) const;
    // A fresh result's window selects its line and scrolls the banner in its caption.
    void showWindow(const QString& listPath, const QString& caption, int freshLine = -1,
                    const QString& banner = {});
    void showSorry(const QString& text);
    void showFailure(const QString& consequence);

    Platform& platform_;
    SoundPlayer& cues_;
    const PictureStore& pictures_;
    QWidget* owner_;
    TopTenList topTen_;
    QPointer<TopTenWindow> window_;
};
