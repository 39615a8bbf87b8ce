// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "highscore/ListLock.h"
#include "highscore/Ranking.h"

#include <QString>
#include <chrono>

// The TOP TEN file of one level: a single line, CR LF, one byte per character in Windows-1252,
// holding either the empty marker "LEER" or entries of four "/"-ended fields (moves, time, date,
// name). Every operation opens, works and closes the file within the call and returns what
// happened; nothing of one operation is kept for the next. A failure's reason is German text for
// a message box, naming the file and what could not be done with it.
class TopTenList {
public:
    static constexpr qint64 maxReadBytes = 64 * 1024;

    // A list as read.
    struct Contents {
        QString failure{};     // why it could not be read; empty when it was
        QString entriesText{}; // the entries as they stand in the file
        // No entries to show: the file was just created, holds the empty marker, or holds nothing
        // at all (an older version killed while creating it).
        bool empty = false;
        bool ok() const { return failure.isEmpty(); }
    };
    // A write, delete-all or the making of a missing file.
    struct Done {
        QString failure{};    // why it failed; empty when it was done
        bool created = false; // ensureFile made the file
        bool ok() const { return failure.isEmpty(); }
    };

    enum class Entry { Entered, TooWeak, Failed, Busy };
    // What became of a finished game's result. TooWeak, Failed and Busy leave the list as it was.
    struct EntryOutcome {
        Entry kind = Entry::Failed;
        int place = 0;         // Entered: the place of the result, 1 to 10
        QString entriesText{}; // Entered: the list as saved
        // Failed: why. Busy: another copy of the game held the list for longer than the lock
        // timeout, which is worth another try.
        QString failure{};
    };

    // The list as the menu shows it: made with the empty marker if missing, else read.
    Contents load(const QString& listPath) const;
    // Result entry of a finished single-player game: loads the list, measures the result against
    // place 10, drops the worst entry of a full list, appends the result and saves the file.
    EntryOutcome enterResult(const QString& listPath, const TopTenEntry& fresh) const;
    // Delete-all: writes the empty marker.
    Done clear(const QString& listPath) const;

    // enterResult and clear hold the list's lock (see ListLock) from start to end, so that
    // copies of the game that save to one list at once take turns. They wait this long for
    // another copy to finish: enterResult then reports Busy, clear fails with a message. Either
    // makes the list's folder again first if it was removed while the game ran.
    void setLockTimeout(std::chrono::milliseconds timeout) { lockTimeout_ = timeout; }

    // The steps, which take no lock of their own. A write replaces the file atomically: a failed
    // write leaves the previous file whole. A file larger than maxReadBytes, far more than any
    // list the program writes, is not read: it is reported and left alone. So is anything but a
    // regular file in a list's place (see ListFile.h).
    Done ensureFile(const QString& listPath) const;
    Contents readFile(const QString& listPath) const;
    Done writeFile(const QString& listPath, const QString& entriesText) const;

private:
    // Makes a missing folder again, takes the list's lock and clears away what a killed save left.
    ListLock::Outcome lockList(ListLock& lock, const QString& listPath) const;

    std::chrono::milliseconds lockTimeout_{1500};
};
