// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscore/HscModule.h"

#include "highscore/Ranking.h"

#include "highscore/ListFile.h"
#include "highscore/ListLock.h"
#include "platform/FileNames.h"

#include <QDir>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {
const QString emptyMarker = u"LEER"_qs;
const QString lineEnd = u"\r\n"_qs;
constexpr const char* codePage = "windows-1252";

QString failureText(const QString& hscPath, const QString& failedAction, const QString& reason)
{
    return u"Die TOP TEN-Datei\n%1\nkonnte nicht %2 werden.\n%3"_qs.arg(
        QDir::toNativeSeparators(filenames::forDisplay(hscPath)), failedAction, reason);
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

bool isStorableName(const QString& name)
{
    // No surrogate, paired or lone, has a place in Windows-1252; a lone one is refused here
    // explicitly, whatever the encoder makes of it.
    for (const QChar c : name)
        if (c == u'/' || c.category() == QChar::Other_Control || c.isSurrogate())
            return false;
    bool failed = false;
    encode(name, failed);
    return !failed;
}

bool HscModule::EnsureHscFile(const QString& hscPath)
{
    hscJustCreated = false;
    QString why;
    switch (listfile::lookAt(hscPath, why)) {
    case listfile::Found::RegularFile:
    case listfile::Found::SomethingElse: return true; // reading it tells what it is
    case listfile::Found::Unknown:
        errorText = failureText(hscPath, u"gelesen"_qs, why);
        return false;
    case listfile::Found::Nothing: break;
    }
    bool created = false;
    const QByteArray bytes = (emptyMarker + lineEnd).toLatin1();
    if (const QString whyNot = listfile::createRegular(hscPath, bytes, created);
        !whyNot.isEmpty()) {
        errorText = failureText(hscPath, u"angelegt"_qs, whyNot);
        return false;
    }
    hscJustCreated = created;
    return true;
}

bool HscModule::ReadHscFile(const QString& hscPath)
{
    hscListEmpty = false;
    hscText.clear();
    // No list the program writes comes near maxReadBytes. A larger file was put there by other
    // means: it is refused whole, so that it is never cut short by writing back a part of it.
    QByteArray bytes;
    if (const QString why = listfile::readRegular(hscPath, maxReadBytes, bytes); !why.isEmpty()) {
        errorText = failureText(hscPath, u"gelesen"_qs, why);
        return false;
    }
    // Every byte has a character in Qt's Windows-1252 (the five unassigned ones map to the C1
    // controls), so whatever the file holds comes back unchanged when it is written again.
    hscText = QStringDecoder(codePage).decode(bytes);
    if (hscText.startsWith(emptyMarker)) {
        hscListEmpty = true;
        hscText.clear();
    }
    return true;
}

bool HscModule::WriteHscFile(const QString& hscPath)
{
    bool failed = false;
    const QByteArray bytes = encode(hscText + lineEnd, failed);
    if (failed) {
        errorText = failureText(
            hscPath, u"gespeichert"_qs,
            u"Der Text enthält Zeichen, die in der Datei nicht gespeichert werden können."_qs);
        return false;
    }
    if (const QString why = listfile::replaceRegular(hscPath, bytes); !why.isEmpty()) {
        errorText = failureText(hscPath, u"gespeichert"_qs, why);
        return false;
    }
    return true;
}

bool HscModule::lockList(ListLock& lock, const QString& hscPath)
{
    if (!lock.acquire(lockTimeout)) {
        errorText = failureText(hscPath, u"gespeichert"_qs, lock.reason());
        return false;
    }
    // No save of this list is under way now: a temporary file of it is a leftover.
    listfile::removeStaleTemporaries(hscPath);
    return true;
}

bool HscModule::LoadList(const QString& hscPath)
{
    hscText.clear();
    if (!EnsureHscFile(hscPath))
        return false;
    return hscJustCreated || ReadHscFile(hscPath);
}

HscModule::Entry HscModule::EnterResult(const QString& hscPath, const HscEntry& fresh,
                                        const QString& playerName, const QString& levelTitle)
{
    // Locked from reading to writing, so that a result another game saves meanwhile is not lost.
    ListLock lock(hscPath);
    if (!lockList(lock, hscPath))
        return Entry::Failed;
    // A list that cannot be read is never written: that would replace it by the new entry alone.
    if (!LoadList(hscPath))
        return Entry::Failed;
    if (!isStorableName(fresh.name)) {
        errorText =
            u"Der Name „%1“ lässt sich nicht in der TOP TEN-Liste speichern."_qs.arg(fresh.name);
        return Entry::Failed;
    }
    const QList<TopTenLine> lines = listIsEmpty() ? QList<TopTenLine>() : topTenLines(hscText);
    if (!reachesTopTen(lines, fresh.key()))
        return Entry::TooWeak;
    if (lines.size() >= topTenPlaces)
        DropWorstEntry();
    hscText = cutToCompleteEntries(hscText) + fresh.text();

    rankText = QString::number(findNewLine(topTenLines(hscText), fresh) + 1);
    bannerText = ::bannerText(playerName, rankText, levelTitle);
    bannerLength = static_cast<std::int16_t>(bannerText.size());
    return WriteHscFile(hscPath) ? Entry::Entered : Entry::Failed;
}

bool HscModule::ClearList(const QString& hscPath)
{
    ListLock lock(hscPath);
    if (!lockList(lock, hscPath))
        return false;
    const QString previous = hscText;
    hscText = emptyMarker;
    if (!WriteHscFile(hscPath)) {
        hscText = previous;
        return false;
    }
    return true;
}

void HscModule::DropWorstEntry()
{
    hscText = dropWorstEntry(hscText);
}

QString HscModule::nextBannerCaption()
{
    return bannerCaption(bannerText, bannerPos);
}
