// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscore/TopTenList.h"

#include "game/PlayerName.h"

#include "highscore/Ranking.h"

#include "highscore/ListFile.h"
#include "highscore/ListLock.h"
#include "platform/FileNames.h"

#include <QDir>
#include <QStringDecoder>
#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace {
const QString emptyMarker = u"LEER"_s;
const QString lineEnd = u"\r\n"_s;
constexpr const char* codePage = "windows-1252";

QString failureText(const QString& listPath, const QString& failedAction, const QString& reason)
{
    return u"Die TOP TEN-Datei\n%1\nkonnte nicht %2 werden.\n%3"_s.arg(
        QDir::toNativeSeparators(filenames::forDisplay(listPath)), failedAction, reason);
}

// A stateless encoder reports a high surrogate at the end of the text at once; a stateful one
// would keep it back for the next call and report nothing.
QByteArray encode(const QString& text, bool& failed)
{
    QStringEncoder encoder(codePage, QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    failed = encoder.hasError();
    return bytes;
}
} // namespace

bool TopTenList::ensureFile(const QString& listPath)
{
    justCreated_ = false;
    QString why;
    switch (listfile::lookAt(listPath, why)) {
    case listfile::Found::RegularFile:
    case listfile::Found::SomethingElse: return true; // reading it tells what it is
    case listfile::Found::Unknown:
        errorText_ = failureText(listPath, u"gelesen"_s, why);
        return false;
    case listfile::Found::Nothing: break;
    }
    if (const int error = listfile::restoreFolder(listPath)) {
        errorText_ = failureText(listPath, u"angelegt"_s,
                                 listfile::systemReason(error, listfile::Access::Folder, listPath));
        return false;
    }
    bool created = false;
    const QByteArray bytes = (emptyMarker + lineEnd).toLatin1();
    if (const QString whyNot = listfile::createRegular(listPath, bytes, created);
        !whyNot.isEmpty()) {
        errorText_ = failureText(listPath, u"angelegt"_s, whyNot);
        return false;
    }
    justCreated_ = created;
    return true;
}

bool TopTenList::readFile(const QString& listPath)
{
    markedEmpty_ = false;
    entriesText_.clear();
    // No list the program writes comes near maxReadBytes. A larger file was put there by other
    // means: it is refused whole, so that it is never cut short by writing back a part of it.
    QByteArray bytes;
    if (const QString why = listfile::readRegular(listPath, maxReadBytes, bytes); !why.isEmpty()) {
        errorText_ = failureText(listPath, u"gelesen"_s, why);
        return false;
    }
    // Every byte has a character in Qt's Windows-1252 (the five unassigned ones map to the C1
    // controls), so whatever the file holds comes back unchanged when it is written again.
    entriesText_ = QStringDecoder(codePage).decode(bytes);
    // A list of no bytes at all was cut off by an older version killed while creating it.
    if (bytes.isEmpty() || entriesText_.startsWith(emptyMarker)) {
        markedEmpty_ = true;
        entriesText_.clear();
    }
    return true;
}

bool TopTenList::writeFile(const QString& listPath)
{
    bool failed = false;
    const QByteArray bytes = encode(entriesText_ + lineEnd, failed);
    if (failed) {
        errorText_ = failureText(
            listPath, u"gespeichert"_s,
            u"Der Text enthält Zeichen, die in der Datei nicht gespeichert werden können."_s);
        return false;
    }
    if (const QString why = listfile::replaceRegular(listPath, bytes); !why.isEmpty()) {
        errorText_ = failureText(listPath, u"gespeichert"_s, why);
        return false;
    }
    return true;
}

ListLock::Attempt TopTenList::lockList(ListLock& lock, const QString& listPath)
{
    // The lock file needs the folder: one removed while the game runs is made again.
    if (const int error = listfile::restoreFolder(listPath)) {
        errorText_ = failureText(listPath, u"gespeichert"_s,
                                 listfile::systemReason(error, listfile::Access::Folder, listPath));
        return ListLock::Attempt::Failed;
    }
    const ListLock::Outcome outcome = lock.acquire(lockTimeout_);
    if (!outcome) {
        errorText_ = failureText(listPath, u"gespeichert"_s, outcome.reason);
        return outcome.attempt;
    }
    // No save of this list is under way now: a temporary file of it is a leftover.
    listfile::removeStaleTemporaries(listPath);
    return ListLock::Attempt::Taken;
}

bool TopTenList::load(const QString& listPath)
{
    entriesText_.clear();
    if (!ensureFile(listPath))
        return false;
    return justCreated_ || readFile(listPath);
}

TopTenList::Entry TopTenList::enterResult(const QString& listPath, const TopTenEntry& fresh)
{
    // Locked from reading to writing, so that a result another game saves meanwhile is not lost.
    ListLock lock(listPath);
    switch (lockList(lock, listPath)) {
    case ListLock::Attempt::Taken: break;
    case ListLock::Attempt::Busy: return Entry::Busy;
    case ListLock::Attempt::Failed: return Entry::Failed;
    }
    // A list that cannot be read is never written: that would replace it by the new entry alone.
    if (!load(listPath))
        return Entry::Failed;
    if (!isStorableName(fresh.name)) {
        errorText_ =
            u"Der Name „%1“ lässt sich nicht in der TOP TEN-Liste speichern."_s.arg(fresh.name);
        return Entry::Failed;
    }
    const QList<TopTenLine> lines = isEmpty() ? QList<TopTenLine>() : topTenLines(entriesText_);
    if (!reachesTopTen(lines, fresh.key()))
        return Entry::TooWeak;
    if (lines.size() >= topTenPlaces)
        dropWorstEntry();
    entriesText_ = cutToCompleteEntries(entriesText_) + fresh.text();

    newPlace_ = static_cast<int>(findNewLine(topTenLines(entriesText_), fresh)) + 1;
    return writeFile(listPath) ? Entry::Entered : Entry::Failed;
}

bool TopTenList::clear(const QString& listPath)
{
    ListLock lock(listPath);
    if (lockList(lock, listPath) != ListLock::Attempt::Taken)
        return false;
    const QString previous = entriesText_;
    entriesText_ = emptyMarker;
    if (!writeFile(listPath)) {
        entriesText_ = previous;
        return false;
    }
    return true;
}

void TopTenList::dropWorstEntry()
{
    entriesText_ = ::dropWorstEntry(entriesText_);
}
