// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscore/ListLock.h"

#include "highscore/ListFile.h"
#include "platform/FileNames.h"

#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
constexpr std::chrono::milliseconds retryPause{20};
} // namespace

ListLock::ListLock(const QString& listPath)
    : lockPath_(listfile::companionPath(listPath, u"lock"_s))
{}

ListLock::~ListLock()
{
    if (fd_ < 0)
        return;
    // Removed while still held: whoever waits on the removed file finds, once it gets the lock,
    // that it is no longer the one at the path, and tries again with a fresh one.
    const QByteArray native = filenames::toNative(lockPath_);
    struct stat held {};
    struct stat there {};
    if (::fstat(fd_, &held) == 0 && ::lstat(native.constData(), &there) == 0
        && held.st_dev == there.st_dev && held.st_ino == there.st_ino)
        ::unlink(native.constData());
    ::close(fd_);
}

bool ListLock::acquire(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        switch (tryOnce()) {
        case Attempt::Taken: return true;
        case Attempt::Failed: return false;
        case Attempt::Busy: break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            reason_ = u"Ein anderes laufendes Spiel ändert gerade diese Liste. Bitte später noch "
                      u"einmal versuchen."_s;
            return false;
        }
        std::this_thread::sleep_for(retryPause);
    }
}

ListLock::Attempt ListLock::tryOnce()
{
    const QByteArray native = filenames::toNative(lockPath_);
    // A failure that concerns the lock file names it; one of the folder (it cannot be looked
    // into or written) or of the disk is said as for the list itself.
    const auto fail = [this](const QString& cause) {
        reason_ = cause;
        return Attempt::Failed;
    };
    const auto failWithLockFile = [this](const QString& cause) {
        reason_ = u"Sperrdatei „%1“: %2"_s.arg(QFileInfo(lockPath_).fileName(), cause);
        return Attempt::Failed;
    };
    QString why;
    const listfile::Found found = listfile::lookAt(lockPath_, why);
    if (found == listfile::Found::Unknown)
        return fail(why);
    if (found == listfile::Found::SomethingElse)
        return failWithLockFile(why);
    // Opened for writing: on NFS, flock is a byte-range lock, which needs it.
    const int fd =
        ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (found == listfile::Found::RegularFile)
            return failWithLockFile(
                listfile::systemReason(errno, listfile::Access::WriteFile, lockPath_));
        return fail(listfile::systemReason(errno, listfile::Access::WriteFolder, lockPath_));
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return failWithLockFile(listfile::kindReason(opened.st_mode));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK || error == EINTR)
            return Attempt::Busy;
        return failWithLockFile(
            listfile::systemReason(error, listfile::Access::WriteFile, lockPath_));
    }
    // The previous holder may have removed this file between our open and our lock.
    struct stat there {};
    if (::lstat(native.constData(), &there) != 0 || there.st_dev != opened.st_dev
        || there.st_ino != opened.st_ino) {
        ::close(fd);
        return Attempt::Busy;
    }
    fd_ = fd;
    return Attempt::Taken;
}
