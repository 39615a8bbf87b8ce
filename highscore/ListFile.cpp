// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscore/ListFile.h"

#include "platform/FileNames.h"
#include "platform/PrivateFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace listfile {
namespace {

constexpr int temporarySuffixLength = 6;
const QString temporaryPurpose = u"temp-"_s;
FaultPoint installedFaultPoint = nullptr;

QByteArray nativePath(const QString& path)
{
    return filenames::toNative(path);
}

// The name of a file of the game's own beside the list listName (see companionPath).
QString companionName(const QString& listName, const QString& purpose)
{
    return u'.' + listName + u".parilo-"_s + purpose;
}

QString folderOf(const QString& path)
{
    return QDir::toNativeSeparators(filenames::forDisplay(QFileInfo(path).path()));
}

// Closes the descriptor when it goes out of scope, unless close() was called before.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    // errno of a failed close (a delayed write error shows there on some file systems), else 0.
    int close()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd >= 0 && ::close(fd) != 0 ? errno : 0;
    }

private:
    int fd_;
};

} // namespace

QString kindReason(unsigned mode)
{
    QString what = u"etwas anderes"_s;
    if (S_ISDIR(mode))
        what = u"ein Ordner"_s;
    else if (S_ISLNK(mode))
        what = u"ein symbolischer Link"_s;
    else if (S_ISFIFO(mode))
        what = u"eine benannte Pipe (FIFO)"_s;
    else if (S_ISCHR(mode) || S_ISBLK(mode))
        what = u"eine Gerätedatei"_s;
    else if (S_ISSOCK(mode))
        what = u"ein Socket"_s;
    return u"An ihrer Stelle steht %1, keine gewöhnliche Datei.\nNichts daran wird verändert."_s
        .arg(what);
}

namespace {

// lookAt, with the status of what stands there.
Look lookAt(const QString& path, struct stat& status)
{
    if (!QDir::isAbsolutePath(path))
        return {Found::Unknown,
                u"Für sie ist kein Ordner bekannt: Die Umgebungsvariable HOME ist nicht gesetzt, "
                u"und die Benutzerdatenbank nennt keinen persönlichen Ordner."_s};
    if (::lstat(nativePath(path).constData(), &status) != 0) {
        if (errno == ENOENT)
            return {Found::Nothing, {}};
        return {Found::Unknown, systemReason(errno, Access::Folder, path)};
    }
    if (S_ISREG(status.st_mode))
        return {Found::RegularFile, {}};
    return {Found::SomethingElse, kindReason(status.st_mode)};
}

// An open with O_NOFOLLOW fails with ELOOP on a link: that is named as what stands there.
QString openFailure(const QString& path, int error, Access attempted)
{
    struct stat status{};
    if (error == ELOOP && ::lstat(nativePath(path).constData(), &status) == 0
        && S_ISLNK(status.st_mode))
        return kindReason(status.st_mode);
    return systemReason(error, attempted, path);
}

// errno of the first failed write, else 0. A short write is followed by another, which then
// reports why the rest did not fit.
int writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        faultPoint();
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        done += n;
    }
    faultPoint();
    return ::fsync(fd) == 0 ? 0 : errno;
}

QString randomSuffix()
{
    static constexpr char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < temporarySuffixLength; ++i)
        suffix += QChar::fromLatin1(
            alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet) - 1)]);
    return suffix;
}

bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

QString userName(uid_t uid)
{
    const passwd* account = ::getpwuid(uid);
    return account && account->pw_name ? filenames::fromNative(account->pw_name)
                                       : u"Nummer %1"_s.arg(uid);
}

// Why the player may not write the list, or empty when they may. Root may write any file, so for
// root only a file that nobody may write counts: that is how a player marks a file read-only. A
// list of another user that the player may not write is most often a leftover of the game run
// with that user's rights (sudo keeps HOME): the player is told whose it is and how to take it
// back, since a file manager shows it as the other user's rather than as read-only.
QString writeProtection(const QString& path, const struct stat& status)
{
    const QString readOnly = u"Sie ist schreibgeschützt.\nNichts daran wird verändert."_s;
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return readOnly;
    if (::faccessat(AT_FDCWD, nativePath(path).constData(), W_OK, AT_EACCESS) == 0
        || (errno != EACCES && errno != EPERM))
        return {};
    if (status.st_uid == ::geteuid())
        return readOnly;
    return u"Sie gehört dem Benutzer „%1“, nicht dem Benutzer „%2“, der gerade spielt; wohl lief "
           u"das Spiel einmal mit den Rechten von „%1“ (etwa mit sudo).\nNichts daran wird "
           u"verändert. Abhilfe: die Datei dem eigenen Benutzer übergeben, etwa mit\n"
           u"sudo chown %2 \"%3\""_s.arg(userName(status.st_uid), userName(::geteuid()),
                                         QDir::toNativeSeparators(filenames::forDisplay(path)));
}

struct Temporary {
    int fd = -1; // -1: not made, for the reason in error
    QString path{};
    int error = 0;
};
// Opens a new temporary file beside the list at path, with the mark of the game's own files.
Temporary openTemporary(const QString& path)
{
    for (int attempt = 0;; ++attempt) {
        const QString temporary = companionPath(path, temporaryPurpose + randomSuffix());
        faultPoint();
        const int fd = ::open(nativePath(temporary).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0)
            return {fd, temporary, 0};
        if (errno != EEXIST || attempt == 100)
            return {-1, {}, errno};
    }
}

// Writes bytes to the open temporary file, flushes and closes it; errno of a failure, else 0.
int finishTemporary(Descriptor& file, int fd, const QByteArray& bytes)
{
    int error = writeAll(fd, bytes);
    if (!error) {
        faultPoint();
        error = file.close();
    }
    return error;
}

// The rename is on the disk only once the folder is: best effort, as a failure here cannot be
// undone and the file itself is already safe.
void syncFolderOf(const QString& path)
{
    const int fd =
        ::open(nativePath(QFileInfo(path).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    faultPoint();
    ::fsync(fd);
    ::close(fd);
}

} // namespace

QString systemReason(int error, Access attempted, const QString& path)
{
    switch (error) {
    case EACCES:
    case EPERM:
        switch (attempted) {
        case Access::Folder:
            return u"Es fehlt die Berechtigung für ihren Ordner „%1“."_s.arg(folderOf(path));
        case Access::ReadFile: return u"Es fehlt die Berechtigung, sie zu lesen."_s;
        case Access::WriteFile: return u"Es fehlt die Berechtigung, in sie zu schreiben."_s;
        case Access::WriteFolder:
            return u"Es fehlt die Berechtigung, in ihrem Ordner „%1“ zu schreiben."_s.arg(
                folderOf(path));
        }
        break;
    case ENOENT:
        return attempted == Access::ReadFile || attempted == Access::WriteFile
                   ? u"Sie ist nicht vorhanden."_s
                   : u"Ihr Ordner „%1“ ist nicht vorhanden."_s.arg(folderOf(path));
    case ENOTDIR: return u"Ein Teil ihres Pfades ist kein Ordner."_s;
    case EISDIR: return kindReason(S_IFDIR);
    case ENOSPC:
    case EDQUOT: return u"Der Datenträger ist voll."_s;
    case EFBIG: return u"Das System erlaubt keine so große Datei."_s;
    case EROFS: return u"Der Datenträger ist schreibgeschützt."_s;
    case EIO: return u"Der Datenträger meldet einen Lese- oder Schreibfehler."_s;
    case ELOOP: return u"Ihr Pfad führt über zu viele symbolische Links."_s;
    case ENAMETOOLONG: return u"Ihr Pfad ist zu lang."_s;
    case EMFILE:
    case ENFILE:
    case ENOMEM: return u"Dem System fehlen gerade die Mittel dazu (Speicher, offene Dateien)."_s;
    case EBUSY:
    case ETXTBSY: return u"Sie ist gerade belegt."_s;
    default: break;
    }
    return u"Das Dateisystem meldet einen Fehler (Nummer %1)."_s.arg(error);
}

Look lookAt(const QString& path)
{
    struct stat status{};
    return lookAt(path, status);
}

Read readRegular(const QString& path, qint64 maxBytes)
{
    // Looked at first, so that a device is never even opened (an open can have effects of its
    // own); opened without following a link and without waiting, and checked again once open, in
    // case the path was changed in between.
    switch (const Look look = lookAt(path); look.found) {
    case Found::RegularFile: break;
    case Found::Nothing: return {systemReason(ENOENT, Access::ReadFile, path), {}};
    case Found::SomethingElse:
    case Found::Unknown: return {look.reason, {}};
    }
    const int fd =
        ::open(nativePath(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {openFailure(path, errno, Access::ReadFile), {}};
    Descriptor file(fd);
    struct stat status{};
    if (::fstat(fd, &status) != 0)
        return {systemReason(errno, Access::ReadFile, path), {}};
    if (!S_ISREG(status.st_mode))
        return {kindReason(status.st_mode), {}};

    // The size the file claims is not trusted (files of the kernel claim none): one byte more than
    // allowed is read to tell a file that is too large.
    QByteArray buffer(maxBytes + 1, Qt::Uninitialized);
    qsizetype total = 0;
    while (total < buffer.size()) {
        const ssize_t n = ::read(fd, buffer.data() + total, size_t(buffer.size() - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {systemReason(errno, Access::ReadFile, path), {}};
        if (n == 0)
            break;
        total += n;
    }
    if (total > maxBytes)
        return {u"Sie ist zu groß für eine TOP TEN-Liste."_s, {}};
    buffer.truncate(total);
    return {{}, buffer};
}

Created createRegular(const QString& path, const QByteArray& bytes)
{
    bool created = false;
    const Temporary made = openTemporary(path);
    if (made.fd < 0)
        return {systemReason(made.error, Access::WriteFolder, path)};
    const QString& temporary = made.path;
    Descriptor file(made.fd);
    int error = finishTemporary(file, made.fd, bytes);
    // Moved into place only where nothing stands, a dangling link included, so that no race with
    // another copy of the game creating the same list is lost and no link is followed. A file
    // system without that kind of rename gets a hard link, which fails the same way.
    bool moved = false;
    if (!error) {
        faultPoint();
        const QByteArray from = nativePath(temporary);
        const QByteArray to = nativePath(path);
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE)
            == 0)
            moved = true;
        else if (errno == EINVAL || errno == ENOSYS)
            created = ::link(from.constData(), to.constData()) == 0;
        if (!moved && !created && errno != EEXIST)
            error = errno;
    }
    if (!moved) {
        faultPoint();
        ::unlink(nativePath(temporary).constData());
    }
    created = created || moved;
    if (error)
        return {systemReason(error, Access::WriteFolder, path)};
    if (created)
        syncFolderOf(path);
    return {{}, created};
}

QString replaceRegular(const QString& path, const QByteArray& bytes)
{
    struct stat old{};
    const Look look = lookAt(path, old);
    const Found found = look.found;
    if (found == Found::SomethingElse || found == Found::Unknown)
        return look.reason;
    if (found == Found::RegularFile)
        if (QString protection = writeProtection(path, old); !protection.isEmpty())
            return protection;

    const Temporary made = openTemporary(path);
    if (made.fd < 0)
        return systemReason(made.error, Access::WriteFolder, path);
    const QString& temporary = made.path;
    const int fd = made.fd;
    Descriptor file(fd);
    // The old file's permissions stay; a new list gets 0644 under the umask. Best effort: some
    // file systems have no permissions to set.
    if (found == Found::RegularFile)
        ::fchmod(fd, old.st_mode & 0777);
    int error = finishTemporary(file, fd, bytes);
    // rename replaces whatever stands at path by the temporary file, a link that was put there
    // meanwhile included, and never writes through it.
    if (!error) {
        faultPoint();
        if (::rename(nativePath(temporary).constData(), nativePath(path).constData()) != 0)
            error = errno;
    }
    if (error) {
        faultPoint();
        ::unlink(nativePath(temporary).constData());
        return systemReason(error, Access::WriteFolder, path);
    }
    syncFolderOf(path);
    return {};
}

QString companionPath(const QString& listPath, const QString& purpose)
{
    const QFileInfo list(listPath);
    return list.path() + u'/' + companionName(list.fileName(), purpose);
}

bool isTemporaryOf(const QString& listName, const QString& name)
{
    const QString mark = companionName(listName, temporaryPurpose);
    if (name.size() != mark.size() + temporarySuffixLength || !name.startsWith(mark))
        return false;
    return std::all_of(name.begin() + mark.size(), name.end(), isAsciiLetterOrDigit);
}

void removeStaleTemporaries(const QString& path)
{
    const QFileInfo list(path);
    DIR* folder = ::opendir(nativePath(list.path()).constData());
    if (!folder)
        return;
    // Looked at and removed relative to the open folder, so that nothing outside it is touched
    // even if its path changes meanwhile. A save makes its temporary file as a regular file; a
    // link or anything else with the mark was put there otherwise and stays. One of another user
    // goes too where the folder lets it: it is in the player's own folder and no save is under way.
    const int folderFd = ::dirfd(folder);
    while (const dirent* entry = ::readdir(folder)) {
        if (!isTemporaryOf(list.fileName(), filenames::fromNative(entry->d_name)))
            continue;
        struct stat status{};
        if (::fstatat(folderFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(status.st_mode)) {
            faultPoint();
            ::unlinkat(folderFd, entry->d_name, 0);
        }
    }
    ::closedir(folder);
}

int restoreFolder(const QString& path)
{
    if (!QDir::isAbsolutePath(path))
        return 0; // refused with its own message when the list is looked at
    const QString folder = QFileInfo(path).path();
    struct stat status{};
    if (::lstat(nativePath(folder).constData(), &status) == 0 || errno != ENOENT)
        return 0;
    faultPoint();
    return filenames::makePrivateFolder(folder);
}

void setFaultPoint(FaultPoint point)
{
    installedFaultPoint = point;
}

void faultPoint()
{
    if (installedFaultPoint)
        installedFaultPoint();
}

} // namespace listfile
