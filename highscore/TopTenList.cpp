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

#include <optional>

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
// Nothing when the code page cannot hold the text.
std::optional<QByteArray> encode(const QString& text)
{
    QStringEncoder encoder(codePage, QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}
} // namespace

TopTenList::Done TopTenList::ensureFile(const QString& listPath) const
{
    const listfile::Look look = listfile::lookAt(listPath);
    switch (look.found) {
    case listfile::Found::RegularFile:
    case listfile::Found::SomethingElse: return {}; // reading it tells what it is
    case listfile::Found::Unknown: return {failureText(listPath, u"gelesen"_s, look.reason)};
    case listfile::Found::Nothing: break;
    }
    if (const int error = listfile::restoreFolder(listPath))
        return {failureText(listPath, u"angelegt"_s,
                            listfile::systemReason(error, listfile::Access::Folder, listPath))};
    const listfile::Created made =
        listfile::createRegular(listPath, (emptyMarker + lineEnd).toLatin1());
    if (!made.failure.isEmpty())
        return {failureText(listPath, u"angelegt"_s, made.failure)};
    return {{}, made.created};
}

TopTenList::Contents TopTenList::readFile(const QString& listPath) const
{
    // No list the program writes comes near maxReadBytes. A larger file was put there by other
    // means: it is refused whole, so that it is never cut short by writing back a part of it.
    const listfile::Read read = listfile::readRegular(listPath, maxReadBytes);
    if (!read.failure.isEmpty())
        return {failureText(listPath, u"gelesen"_s, read.failure)};
    // Every byte has a character in Qt's Windows-1252 (the five unassigned ones map to the C1
    // controls), so whatever the file holds comes back unchanged when it is written again.
    const QString text = QStringDecoder(codePage).decode(read.bytes);
    // A list of no bytes at all was cut off by an older version killed while creating it.
    if (read.bytes.isEmpty() || text.startsWith(emptyMarker))
        return {{}, {}, true};
    return {{}, text, false};
}

TopTenList::Done TopTenList::writeFile(const QString& listPath, const QString& entriesText) const
{
    const std::optional<QByteArray> bytes = encode(entriesText + lineEnd);
    if (!bytes)
        return {failureText(
            listPath, u"gespeichert"_s,
            u"Der Text enthält Zeichen, die in der Datei nicht gespeichert werden können."_s)};
    if (const QString why = listfile::replaceRegular(listPath, *bytes); !why.isEmpty())
        return {failureText(listPath, u"gespeichert"_s, why)};
    return {};
}

ListLock::Outcome TopTenList::lockList(ListLock& lock, const QString& listPath) const
{
    // The lock file needs the folder: one removed while the game runs is made again.
    if (const int error = listfile::restoreFolder(listPath))
        return {ListLock::Attempt::Failed,
                failureText(listPath, u"gespeichert"_s,
                            listfile::systemReason(error, listfile::Access::Folder, listPath))};
    ListLock::Outcome outcome = lock.acquire(lockTimeout_);
    if (!outcome) {
        outcome.reason = failureText(listPath, u"gespeichert"_s, outcome.reason);
        return outcome;
    }
    // No save of this list is under way now: a temporary file of it is a leftover.
    listfile::removeStaleTemporaries(listPath);
    return outcome;
}

TopTenList::Contents TopTenList::load(const QString& listPath) const
{
    const Done made = ensureFile(listPath);
    if (!made.ok())
        return {made.failure};
    if (made.created)
        return {{}, {}, true};
    return readFile(listPath);
}

TopTenList::EntryOutcome TopTenList::enterResult(const QString& listPath,
                                                 const TopTenEntry& fresh) const
{
    // Locked from reading to writing, so that a result another game saves meanwhile is not lost.
    ListLock lock(listPath);
    if (const ListLock::Outcome locked = lockList(lock, listPath); !locked)
        return {locked.attempt == ListLock::Attempt::Busy ? Entry::Busy : Entry::Failed,
                0,
                {},
                locked.reason};
    // A list that cannot be read is never written: that would replace it by the new entry alone.
    const Contents list = load(listPath);
    if (!list.ok())
        return {Entry::Failed, 0, {}, list.failure};
    if (!isStorableName(fresh.name))
        return {
            Entry::Failed,
            0,
            {},
            u"Der Name „%1“ lässt sich nicht in der TOP TEN-Liste speichern."_s.arg(fresh.name)};
    const QList<TopTenLine> lines =
        list.empty ? QList<TopTenLine>() : topTenLines(list.entriesText);
    if (!reachesTopTen(lines, fresh.key()))
        return {Entry::TooWeak};
    const QString kept =
        lines.size() >= topTenPlaces ? dropWorstEntry(list.entriesText) : list.entriesText;
    const QString entries = cutToCompleteEntries(kept) + fresh.text();
    if (const Done written = writeFile(listPath, entries); !written.ok())
        return {Entry::Failed, 0, {}, written.failure};
    return {Entry::Entered, static_cast<int>(findNewLine(topTenLines(entries), fresh)) + 1,
            entries};
}

TopTenList::Done TopTenList::clear(const QString& listPath) const
{
    ListLock lock(listPath);
    if (const ListLock::Outcome locked = lockList(lock, listPath); !locked)
        return {locked.reason};
    return writeFile(listPath, emptyMarker);
}
