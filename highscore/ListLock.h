// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <chrono>

// Keeps other copies of the game out of a TOP TEN list while one of them reads, changes and writes
// it back; without it two games ending at once each write their own result into the list they
// read, and one result is lost.
//
// The lock is an advisory lock of the kernel (flock) on a hidden file beside the list,
// ".NAME.parilo-lock" (see listfile::companionPath), a name no person would give a file. The
// kernel drops it the moment its holder ends, however it ends, so a killed game never leaves a
// stale lock behind: a lock file that nobody holds is simply taken over, also one that another user
// left (the game once run with sudo), whatever its permissions. A lock that a running game holds is
// respected whoever runs it. The holder removes the file when it lets go. The lock file itself is
// treated like a list: never opened through a link, and anything but a regular file in its place is
// refused.
class ListLock {
public:
    explicit ListLock(const QString& listPath);
    ~ListLock();
    ListLock(const ListLock&) = delete;
    ListLock& operator=(const ListLock&) = delete;

    enum class Attempt { Taken, Busy, Failed };
    struct Outcome {
        Attempt attempt;
        QString reason; // why not, in German, unless Taken
        explicit operator bool() const { return attempt == Attempt::Taken; }
    };
    // Tries to take the lock for up to timeout (0: once, without waiting). Busy when another
    // holder keeps it that long; Failed when the lock file cannot be made or used.
    Outcome acquire(std::chrono::milliseconds timeout);

private:
    // One try without waiting.
    Outcome tryOnce();
    // For a lock file this user can neither write nor read (another user's).
    Outcome takeOverUnreadable();

    QString lockPath_;
    int fd_ = -1;
};
