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
// stale lock behind: a lock file that nobody holds is simply taken over. The holder removes the
// file when it lets go. The lock file itself is treated like a list: never opened through a link,
// and anything but a regular file in its place is refused.
class ListLock {
public:
    explicit ListLock(const QString& listPath);
    ~ListLock();
    ListLock(const ListLock&) = delete;
    ListLock& operator=(const ListLock&) = delete;

    // Tries to take the lock for up to timeout. False when another holder keeps it that long or
    // the lock file cannot be made; reason() then says why, in German.
    bool acquire(std::chrono::milliseconds timeout);
    QString reason() const { return reason_; }

private:
    enum class Attempt { Taken, Busy, Failed };
    // One try without waiting; on Failed reason_ says why.
    Attempt tryOnce();

    QString lockPath_;
    QString reason_;
    int fd_ = -1;
};
