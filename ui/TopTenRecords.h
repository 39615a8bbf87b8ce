// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "highscore/TopTenList.h"
#include "platform/MessageBox.h"
#include "ui/TopTenWindow.h"

#include <QPointer>
#include <QString>
#include <chrono>

struct Level;
class QWidget;
class SoundPlayer;

// Result entry and the list windows: ranks a finished single-player game against its level's list,
// saves it and shows the list, or shows a level's list as it stands. A failure of the file system
// is announced in a message box ("FEHLER !") and the game goes on; nothing is then claimed as
// saved. Both return when the window or its message box has been closed.
//
// While another copy of the game holds the list, result entry waits for it without blocking the
// window: the lock is tried again and again from a timer while the window goes on painting (the
// player's input waits meanwhile). After busyPatience the player chooses to wait on or to give up
// the result; only that choice, or a failure that waiting cannot mend, loses a result.
class TopTenRecords {
public:
    // cues are the sounds behind the loudspeaker switch; the "checker" of a saved result sounds
    // whatever the switch says.
    TopTenRecords(Platform& platform, SoundPlayer& cues, const PictureStore& pictures,
                  QWidget* owner);

    // A level's list from the menu.
    void showList(const Level& level);
    // A finished single-player game of the level. news is what happened the moment the first
    // window or message box opens ("Spiel beendet"), told first to a screen reader.
    void enterResult(const Level& level, int moves, const QString& time, const QString& playerName,
                     const QString& news = {});

    void setBusyPatience(std::chrono::milliseconds patience) { busyPatience_ = patience; }
    // The window while it is shown (for tests and the banner); null otherwise.
    TopTenWindow* window() const { return window_; }

private:
    QString pathOf(const Level& level) const;
    // Enters the result, waiting for the list while another copy holds it; Busy only when the
    // player gave up waiting.
    TopTenList::EntryOutcome enterWhenFree(const Level& level, const QString& listPath,
                                           const TopTenEntry& fresh);
    // One wait of up to busyPatience_, trying the list from a timer.
    TopTenList::EntryOutcome waitForList(const QString& listPath, const TopTenEntry& fresh);
    // A fresh result's window selects its line and scrolls the banner in its caption.
    void showWindow(const QString& listPath, const QString& entriesText, const QString& caption,
                    int freshLine = -1, const QString& banner = {});
    // A message box; the first window or box of a result entry is told its news first.
    MsgResult showMessage(const QString& text, const QString& title, MsgIcon icon,
                          MsgButtons buttons);
    void showSorry(const QString& text);
    void showFailure(const QString& failure, const QString& consequence = {});

    Platform& platform_;
    SoundPlayer& cues_;
    const PictureStore& pictures_;
    QWidget* owner_;
    TopTenList records_;
    QPointer<TopTenWindow> window_;
    std::chrono::milliseconds busyPatience_{5000};
    QString news_; // for the first window or box of the result being entered
};
