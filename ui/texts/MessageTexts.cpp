// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/texts/MessageTexts.h"

#include <QCoreApplication>

namespace texts {

// Each title is a source string of its own. "ACHTUNG !" here and "ACHTUNG" in questionTitle differ
// only in " !", so translators see them as two keys and can word them differently.
QString attentionTitle()
{
    return QCoreApplication::translate("MessageTexts", "ACHTUNG !");
}

QString errorTitle()
{
    return QCoreApplication::translate("MessageTexts", "FEHLER !");
}

// Differs from errorTitle in case and in the missing " !", so it too is a separate key.
QString faultTitle()
{
    return QCoreApplication::translate("MessageTexts", "Fehler");
}

QString sorryTitle()
{
    return QCoreApplication::translate("MessageTexts", "SORRY");
}

QString topTenTitle()
{
    return QCoreApplication::translate("MessageTexts", "TOP TEN");
}

QString questionTitle()
{
    return QCoreApplication::translate("MessageTexts", "ACHTUNG");
}

QString ownPicturesTitle()
{
    return QCoreApplication::translate("MessageTexts", "Eigene Bilder");
}

QString enterName()
{
    return QCoreApplication::translate("MessageTexts", "Bitte erst den Namen eingeben !");
}

QString nameWithoutBlanks()
{
    return QCoreApplication::translate("MessageTexts", "Den Namen bitte ohne Leerstellen eingeben");
}

QString nameWithoutSpecialCharacters()
{
    return QCoreApplication::translate("MessageTexts",
                                       "Den Namen bitte ohne / und ohne Sonderzeichen eingeben");
}

QString chooseStarter()
{
    return QCoreApplication::translate("MessageTexts",
                                       "Bitte wähle welcher Spieler beginnen soll.");
}

QString noEntriesYet()
{
    return QCoreApplication::translate("MessageTexts", "Hier wurde noch kein Spiel eingetragen !");
}

QString notInTopTen()
{
    return QCoreApplication::translate("MessageTexts", "Reicht leider nicht für die TOP TEN !");
}

QString resultNotEntered()
{
    return QCoreApplication::translate("MessageTexts", "Das Ergebnis wurde nicht eingetragen.");
}

// The level title fills %1 inside German quotation marks. The literals join into one string with a
// single line feed before the part about the two choices. The quoted button words are only text
// here and are not tied to the labels of the box's buttons.
QString listBusy(const QString& levelTitle)
{
    return QCoreApplication::translate(
               "MessageTexts",
               "Ein anderes laufendes Spiel ändert gerade die TOP TEN-Liste „%1“ und ist damit "
               "noch "
               "nicht fertig.\n"
               "Mit „Wiederholen“ wartet dieses Spiel weiter, um das Ergebnis einzutragen; mit "
               "„Abbrechen“ wird das Ergebnis nicht eingetragen.")
        .arg(levelTitle);
}

QString reallyDeleteAll()
{
    return QCoreApplication::translate("MessageTexts", "Wirklich alle TOPTEN-Einträge löschen ?");
}

// Carries no leading break of its own. deleteAll in TopTenWindow joins it after the failure text
// with a '\n', so the reason stands on the line above.
QString entriesKept()
{
    return QCoreApplication::translate("MessageTexts", "Die Einträge bleiben erhalten.");
}

} // namespace texts
