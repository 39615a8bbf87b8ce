// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "highscore/ListLock.h"
#include "highscore/Ranking.h"

#include <QString>
#include <chrono>

// The TOP TEN file of one level: a single line, CR LF, one byte per character in Windows-1252,
// holding either the empty marker "LEER" or entries of four "/"-ended fields (moves, time, date,
// name). This object keeps the text of the list being worked on and the outcome of the latest
// file operation; every operation opens, works and closes the file within the call.
class TopTenList {
public:
    // The list's entries as they stand, or are to stand, in the file.
    const QString& entriesText() const { return entriesText_; }
    void setEntriesText(const QString& text) { entriesText_ = text; }
    // The latest ensureFile created the file.
    bool justCreated() const { return justCreated_; }
    // The latest readFile found the empty marker.
    bool markedEmpty() const { return markedEmpty_; }
    // Why the latest operation failed, in German, for a message box.
    const QString& errorText() const { return errorText_; }

    // Empties the entries, ensures the file and reads it unless it was just created. False when
    // the file system failed.
    bool load(const QString& listPath);
    // True after load when the list has no entries to show: the file was just created or holds
    // the empty marker.
    bool isEmpty() const { return justCreated_ || markedEmpty_; }

    enum class Entry { Entered, TooWeak, Failed, Busy };
    // Result entry of a finished single-player game: loads the list, measures the result against
    // place 10, drops the worst entry of a full list, appends the result and saves the file. On
    // Entered, newPlace() tells where it stands. TooWeak, Failed and Busy (another copy of the
    // game held the list for longer than the lock timeout: worth another try) leave the list as
    // it was.
    Entry enterResult(const QString& listPath, const TopTenEntry& fresh);
    // The place, 1 to 10, of the result that the latest enterResult entered.
    int newPlace() const { return newPlace_; }
    // Delete-all: writes the empty marker. On failure the entries are kept.
    bool clear(const QString& listPath);

    // enterResult and clear hold the list's lock (see ListLock) from start to end, so that
    // copies of the game that save to one list at once take turns. They wait this long for
    // another copy to finish: enterResult then reports Busy, clear fails with a message.
    void setLockTimeout(std::chrono::milliseconds timeout) { lockTimeout_ = timeout; }

    // Leaves out the entry with the greatest ranking key (the first of several).
    void dropWorstEntry();

    // Each returns false when the file system failed; errorText() then says why. A write replaces
    // the file atomically: a failed write leaves the previous file whole. A file larger than
    // maxReadBytes, far more than any list the program writes, is not read: it is reported and
    // left alone. So is anything but a regular file in a list's place (see ListFile.h). These
    // take no lock of their own.
    bool ensureFile(const QString& listPath);
    bool readFile(const QString& listPath);
    bool writeFile(const QString& listPath);

    static constexpr qint64 maxReadBytes = 64 * 1024;

private:
    // Makes a missing folder again, takes the list's lock and clears away what a killed save left;
    // errorText says why when the lock cannot be had.
    ListLock::Attempt lockList(ListLock& lock, const QString& listPath);

    QString entriesText_;
    bool justCreated_ = false;
    bool markedEmpty_ = false;
    QString errorText_;
    int newPlace_ = 0;
    std::chrono::milliseconds lockTimeout_{1500};
};
