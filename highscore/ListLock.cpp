// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscore/ListLock.h"

#include "highscore/ListFile.h"
#include "platform/FileNames.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
constexpr std::chrono::milliseconds retryPause{20};

// Whether any process holds or waits for a lock on the file, by the kernel's table of locks. A
// line names the file as major:minor:inode of its device, in hex, hex and decimal. nullopt when the
// table cannot be read.
std::optional<bool> isLockedByAnyone(const struct stat& file)
{
    QFile table(u"/proc/locks"_s);
    if (!table.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    const QByteArray name =
        u" %1:%2:%3 "_s.arg(static_cast<qulonglong>(::major(file.st_dev)), 2, 16, QChar(u'0'))
            .arg(static_cast<qulonglong>(::minor(file.st_dev)), 2, 16, QChar(u'0'))
            .arg(static_cast<qulonglong>(file.st_ino))
            .toLatin1();
    // The table is small (one line per lock in the system); read in bounded lines.
    for (int lines = 0; lines < 100000; ++lines) {
        const QByteArray line = table.readLine(512);
        if (line.isEmpty())
            return false;
        if (line.contains(name))
            return true;
    }
    return std::nullopt;
}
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
    struct stat held{};
    struct stat there{};
    if (::fstat(fd_, &held) == 0 && ::lstat(native.constData(), &there) == 0
        && held.st_dev == there.st_dev && held.st_ino == there.st_ino) {
        listfile::faultPoint();
        ::unlink(native.constData());
    }
    ::close(fd_);
}

ListLock::Outcome ListLock::acquire(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const Outcome attempt = tryOnce();
        if (attempt.attempt != Attempt::Busy)
            return attempt;
        if (std::chrono::steady_clock::now() >= deadline)
            return {Attempt::Busy, u"Ein anderes laufendes Spiel ändert gerade diese Liste. Bitte "
                                   u"später noch einmal versuchen."_s};
        std::this_thread::sleep_for(retryPause);
    }
}

ListLock::Outcome ListLock::tryOnce()
{
    const QByteArray native = filenames::toNative(lockPath_);
    // A failure that concerns the lock file names it; one of the folder (it cannot be looked
    // into or written) or of the disk is said as for the list itself.
    const auto fail = [](const QString& cause) { return Outcome{Attempt::Failed, cause}; };
    const auto failWithLockFile = [this](const QString& cause) {
        return Outcome{Attempt::Failed,
                       u"Sperrdatei „%1“: %2"_s.arg(QFileInfo(lockPath_).fileName(), cause)};
    };
    const listfile::Look look = listfile::lookAt(lockPath_);
    const listfile::Found found = look.found;
    if (found == listfile::Found::Unknown)
        return fail(look.reason);
    if (found == listfile::Found::SomethingElse)
        return failWithLockFile(look.reason);
    // Opened for writing: on NFS, flock is a byte-range lock, which needs it.
    listfile::faultPoint();
    int fd =
        ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    // A lock file another user left (the game once run with sudo) may not be written but is read:
    // a lock on it keeps out its holder just as well, and while nobody holds it, it is taken over,
    // and removed at the end as the folder is the player's.
    if (fd < 0 && (errno == EACCES || errno == EPERM) && found == listfile::Found::RegularFile) {
        fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return takeOverUnreadable();
    }
    if (fd < 0) {
        if (found == listfile::Found::RegularFile)
            return failWithLockFile(
                listfile::systemReason(errno, listfile::Access::WriteFile, lockPath_));
        return fail(listfile::systemReason(errno, listfile::Access::WriteFolder, lockPath_));
    }
    struct stat opened{};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return failWithLockFile(listfile::kindReason(opened.st_mode));
    }
    listfile::faultPoint();
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK || error == EINTR)
            return {Attempt::Busy, {}};
        return failWithLockFile(
            listfile::systemReason(error, listfile::Access::WriteFile, lockPath_));
    }
    // The previous holder may have removed this file between our open and our lock.
    struct stat there{};
    if (::lstat(native.constData(), &there) != 0 || there.st_dev != opened.st_dev
        || there.st_ino != opened.st_ino) {
        ::close(fd);
        return {Attempt::Busy, {}};
    }
    fd_ = fd;
    return {Attempt::Taken, {}};
}

ListLock::Outcome ListLock::takeOverUnreadable()
{
    // Neither written nor read, the file cannot be locked, and so it cannot be told from its lock
    // whether a game uses it; the kernel's table tells. One that nobody holds or waits for is
    // removed (the folder is the player's) and made afresh: a game that opened it meanwhile finds,
    // once it has its lock, that it is no longer the one at the path and tries again.
    const QByteArray native = filenames::toNative(lockPath_);
    struct stat there{};
    const std::optional<bool> locked =
        ::lstat(native.constData(), &there) == 0 ? isLockedByAnyone(there) : std::nullopt;
    if (locked == true)
        return {Attempt::Busy, {}};
    listfile::faultPoint();
    if (!locked.has_value() || ::unlink(native.constData()) != 0)
        return {Attempt::Failed,
                u"Sperrdatei „%1“: %2"_s.arg(
                    QFileInfo(lockPath_).fileName(),
                    listfile::systemReason(EACCES, listfile::Access::WriteFile, lockPath_))};
    return tryOnce();
}
