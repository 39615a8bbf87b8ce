// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// The TOP TEN lists on disk, handled only as regular files. Anyone who can write to the lists'
// folder can put something else in a list's place: a named pipe (an open would wait for a writer
// for ever), a link to a device (a read would never end), a link to another file (a write would
// overwrite it). Whatever stands at a list's path is looked at without following a link, and
// anything but a regular file is reported and left exactly as it is. Reads are bounded whatever
// size a file claims; a list is replaced whole by renaming a finished temporary file over it.
//
// Each operation returns its failure as the reason in German, one sentence for a message box, or
// an empty string on success. Paths hold names that are not UTF-8 as platform/FileNames.h keeps
// them.
namespace listfile {

struct Read {
    QString failure;
    QByteArray bytes;
};
// Reads the whole file at path. A file of more than maxBytes is refused unread (only maxBytes + 1
// bytes are ever read to tell).
Read readRegular(const QString& path, qint64 maxBytes);

struct Created {
    QString failure;
    bool created = false; // false: something stood there already
};
// Creates the file with bytes unless something stands at path already (a dangling link included).
// Whatever is there is left alone and is no failure. The file is
// written and flushed under a temporary name and linked into place whole, so that a game killed
// meanwhile leaves no list at all rather than a cut one.
Created createRegular(const QString& path, const QByteArray& bytes);

// Replaces the regular file at path by bytes, or creates it: a temporary file beside it is written,
// flushed to the disk and renamed over it, so the list is always either the old one or the new
// one. The old file's permissions are kept. A link or any other thing at path is refused, and so
// is a list the player may not write (made read-only, or another user's, each with its own
// message): renaming over it would replace it all the same, since a rename asks only the folder.
QString replaceRegular(const QString& path, const QByteArray& bytes);

// The game's own files beside a list carry a mark that no person would choose: they are hidden
// and hold the list's name and "parilo-" with their purpose: ".HSCLeicht.HSC.parilo-lock" (see
// ListLock), ".HSCLeicht.HSC.parilo-temp-" and six letters or digits for a save's temporary file.
// Nothing without the mark is ever removed or replaced, whatever its name: a player's copy
// "HSCLeicht.HSC.backup" stays, and so does "HSCLeicht.HSC.aB3xYz", the temporary file of an older
// version, since a player might have chosen that name too.
QString companionPath(const QString& listPath, const QString& purpose);

// True when name is the mark of a temporary file of the list listName.
bool isTemporaryOf(const QString& listName, const QString& name);

// Removes temporary files of the list at path that a killed save left behind: regular files in
// the list's own folder whose name passes isTemporaryOf, whoever made them (a game once run as
// another user too) as far as the folder allows. Only to be called while holding the list's lock,
// when no save of this list, by any user, can be under way.
void removeStaleTemporaries(const QString& path);

// What was attempted when a system call failed: a missing permission is named by it.
enum class Access { Folder, ReadFile, WriteFile, WriteFolder };
// The German reason for a failed system call on the file at path; error is its errno. Where the
// folder is the problem, the reason names the folder.
QString systemReason(int error, Access attempted, const QString& path);

// Why a file of the given mode (st_mode) is not used: what it is instead of a regular file.
QString kindReason(unsigned mode);

enum class Found { Nothing, RegularFile, SomethingElse, Unknown };
struct Look {
    Found found;
    // For SomethingElse, what it is; for Unknown (the path cannot be looked at), why not.
    QString reason;
};
// Looks at what stands at path without following a link. A relative path is Unknown: it would
// name a file wherever the game was started, and only arises when no home folder is known.
Look lookAt(const QString& path);

// Makes the folder of the list at path again, as the game makes it at start-up, when it is
// missing (a player or a cleaning tool removed it while the game ran). Returns 0 or the errno.
int restoreFolder(const QString& path);

// Fault injection for tests: when set, called before every system call that changes the disk
// (creating, writing, flushing, closing, linking, renaming, removing, locking), so that a test can
// end the process at each of them in turn.
using FaultPoint = void (*)();
void setFaultPoint(FaultPoint point);
// Where the code calls the fault point.
void faultPoint();

} // namespace listfile
