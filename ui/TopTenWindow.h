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
//
// While another copy of the game holds the list, result entry waits for it without blocking the
// window: the lock is tried again and again from a timer while the window goes on painting (the
// player's input waits meanwhile). After busyPatience the player chooses to wait on or to give up
// the result; only that choice, or a failure that waiting cannot mend, loses a result.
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
    void setBusyPatience(std::chrono::milliseconds patience) { busyPatience_ = patience; }
    // The window while it is shown (for tests and the banner); null otherwise.
    TopTenWindow* window() const { return window_; }

private:
    QString pathOf(const Level& level) const;
    // Enters the result, waiting for the list while another copy holds it; Busy only when the
    // player gave up waiting.
    TopTenList::Entry enterWhenFree(const Level& level, const QString& listPath,
                                    const TopTenEntry& fresh);
    // One wait of up to busyPatience_, trying the list from a timer.
    TopTenList::Entry waitForList(const QString& listPath, const TopTenEntry& fresh);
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
    std::chrono::milliseconds busyPatience_{5000};
};
