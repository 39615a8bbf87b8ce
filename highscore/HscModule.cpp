// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscore/HscModule.h"

#include "highscore/Ranking.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {
const QString emptyMarker = u"LEER"_qs;
const QString lineEnd = u"\r\n"_qs;
constexpr const char* codePage = "windows-1252";

// Qt's own error strings are English; the player gets the gist in German.
QString reasonText(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::PermissionsError: return u"Es fehlt die Berechtigung dazu."_qs;
    case QFileDevice::ReadError: return u"Die Datei ließ sich nicht lesen."_qs;
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
        return u"Die Datei ließ sich nicht schreiben (Datenträger voll oder schreibgeschützt?)."_qs;
    case QFileDevice::OpenError: return u"Die Datei oder ihr Ordner ließ sich nicht öffnen."_qs;
    case QFileDevice::RenameError: return u"Die alte Datei ließ sich nicht ersetzen."_qs;
    default: return u"Das Dateisystem meldet einen Fehler."_qs;
    }
}

QString failureText(const QString& hscPath, const QString& failedAction, const QString& reason)
{
    return u"Die TOP TEN-Datei\n%1\nkonnte nicht %2 werden.\n%3"_qs.arg(
        QDir::toNativeSeparators(hscPath), failedAction, reason);
}
} // namespace

bool isStorableName(const QString& name)
{
    for (const QChar c : name)
        if (c == u'/' || c.category() == QChar::Other_Control)
            return false;
    QStringEncoder encoder(codePage);
    const QByteArray bytes = encoder.encode(name);
    return !encoder.hasError();
}

bool HscModule::EnsureHscFile(const QString& hscPath)
{
    hscJustCreated = false;
    if (QFileInfo::exists(hscPath))
        return true;
    if (!writeText(hscPath, emptyMarker, u"angelegt"_qs))
        return false;
    hscJustCreated = true;
    return true;
}

bool HscModule::ReadHscFile(const QString& hscPath)
{
    hscListEmpty = false;
    hscText.clear();
    QFile file(hscPath);
    if (!file.open(QIODevice::ReadOnly)) {
        errorText = failureText(hscPath, u"gelesen"_qs, reasonText(file.error()));
        return false;
    }
    // No list the program writes comes near this size. A larger file was put there by other
    // means: it is refused whole, so that it is never cut short by writing back a part of it.
    if (file.size() > maxReadBytes) {
        errorText =
            failureText(hscPath, u"gelesen"_qs, u"Sie ist zu groß für eine TOP TEN-Liste."_qs);
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        errorText = failureText(hscPath, u"gelesen"_qs, reasonText(file.error()));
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
    return writeText(hscPath, hscText, u"gespeichert"_qs);
}

bool HscModule::writeText(const QString& hscPath, const QString& text, const QString& failedAction)
{
    QStringEncoder encoder(codePage);
    const QByteArray bytes = encoder.encode(text + lineEnd);
    if (encoder.hasError()) {
        errorText = failureText(
            hscPath, failedAction,
            u"Der Text enthält Zeichen, die in der Datei nicht gespeichert werden können."_qs);
        return false;
    }
    // Written beside the old file and then put in its place: a crash or a full disk leaves
    // the old list whole.
    // Unbuffered, so that a short write (the disk filling up) shows in write()'s count: a
    // buffered QSaveFile can take it for success and commit a cut file.
    QSaveFile file(hscPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        errorText = failureText(hscPath, failedAction, reasonText(file.error()));
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        errorText = failureText(hscPath, failedAction, reasonText(QFileDevice::WriteError));
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        errorText = failureText(hscPath, failedAction, reasonText(file.error()));
        return false;
    }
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

void HscModule::DropWorstEntry()
{
    hscText = dropWorstEntry(hscText);
}

QString HscModule::nextBannerCaption()
{
    return bannerCaption(bannerText, bannerPos);
}
