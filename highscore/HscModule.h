// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "highscore/Ranking.h"

#include <QString>
#include <chrono>
#include <cstdint>

class ListLock;

// True when a single player's name can be stored in a TOP TEN file: it holds no "/" (the field
// separator), no control character (a line end would break the one-line file), no surrogate (half
// of a character cut off, or a character beyond the basic plane) and only characters that
// Windows-1252 can store.
bool isStorableName(const QString& name);

// The TOP TEN file of one level: a single line, CR LF, one byte per character in Windows-1252,
// holding either the empty marker "LEER" or entries of four "/"-ended fields (moves, time, date,
// name). This object keeps the text of the list being worked on and the outcome of the latest
// file operation; every operation opens, works and closes the file within the call.
class HscModule {
public:
    // The list's entries as they stand, or are to stand, in the file.
    QString hscText;
    bool hscJustCreated = false; // the latest EnsureHscFile created the file
    bool hscListEmpty = false;   // the latest ReadHscFile found the empty marker

    // Result entry and banner (see Ranking.h)
    QString rankText;
    QString bannerText;
    std::int16_t bannerLength = 0;
    std::int16_t bannerPos = 0;

    // Empties hscText, ensures the file and reads it unless it was just created. False when the
    // file system failed (errorText says why).
    bool LoadList(const QString& hscPath);
    // True after LoadList when the list has no entries to show: the file was just created or
    // holds the empty marker.
    bool listIsEmpty() const { return hscJustCreated || hscListEmpty; }

    enum class Entry { Entered, TooWeak, Failed };
    // Result entry of a finished single-player game: loads the list, measures the result against
    // place 10, drops the worst entry of a full list, appends the result and saves the file. On
    // Entered, rankText, bannerText and bannerLength tell of the new line. TooWeak and Failed
    // leave the list as it was; on Failed errorText says why.
    Entry EnterResult(const QString& hscPath, const HscEntry& fresh, const QString& playerName,
                      const QString& levelTitle);
    // Delete-all: writes the empty marker. On failure hscText is kept and errorText says why.
    bool ClearList(const QString& hscPath);

    // EnterResult and ClearList hold the list's lock (see ListLock) from start to end, so that
    // copies of the game that save to one list at once take turns. They wait this long for
    // another copy to finish and then fail with a message.
    std::chrono::milliseconds lockTimeout{1500};

    // Leaves out the entry with the greatest ranking key (the first of several).
    void DropWorstEntry();
    // The caption of the next banner tick; moves bannerPos on.
    QString nextBannerCaption();

    // Each returns false when the file system failed; errorText then says why, in German, for a
    // message box. A write replaces the file atomically: a failed write leaves the previous file
    // whole. A file larger than maxReadBytes, far more than any list the program writes, is not
    // read: it is reported and left alone. So is anything but a regular file in a list's place
    // (see ListFile.h). These take no lock of their own.
    bool EnsureHscFile(const QString& hscPath);
    bool ReadHscFile(const QString& hscPath);
    bool WriteHscFile(const QString& hscPath);
    QString errorText;

    static constexpr qint64 maxReadBytes = 64 * 1024;

private:
    // Takes the list's lock and clears away what a killed save left; false with errorText when
    // the lock cannot be had.
    bool lockList(ListLock& lock, const QString& hscPath);
};
