// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/texts/WindowTexts.h"

#include <QCoreApplication>

namespace texts {

// Supplies the captions, labels, buttons, tooltips and menu texts of the main window, the setup
// dialog and the result, About and farewell windows. Each function returns
// QCoreApplication::translate under the context "WindowTexts", which gives the German source text
// unless an installed translator has an entry for it. The functions with parameters translate
// first and fill their %-markers afterwards, so a translation must keep each marker. Nothing is
// cached: every call looks the text up again.
QString gameTitle()
{
    return QCoreApplication::translate("WindowTexts", "Tamrik's Parilo");
}

QString singlePlayerPlays(const QString& name, int pairs)
{
    // The count becomes digits before the multi-arg call fills %1 and %2 in one pass; e.g. ("Ada",
    // 18) gives "Ada spielt 18 Bildpaare", and a name that itself holds "%2" stays as typed.
    return QCoreApplication::translate("WindowTexts", "%1 spielt %2 Bildpaare")
        .arg(name, QString::number(pairs));
}

QString twoPlayersPlay(const QString& name1, const QString& name2, int pairs)
{
    // Three strings go into one arg call: name1 fills %1, name2 fills %2 and the pair count fills
    // %3, so a translation may reorder the markers and the names follow them.
    return QCoreApplication::translate("WindowTexts", "%1 und %2 spielen %3 Bildpaare")
        .arg(name1, name2, QString::number(pairs));
}

QString welcome()
{
    // The adjacent literals join at compile time into one key with its line breaks, so a
    // translation must match the whole text, blank lines included.
    return QCoreApplication::translate(
        "WindowTexts", "Willkommen bei Tamrik's Parilo\n"
                       "\n"
                       "Klicke bitte auf < Start > und entscheide Dich für eine Spielart.\n"
                       "Wähle dann die Spielstärke und gebe Deinen Namen und ggf. den Namen des "
                       "Mitspielers ein.\n"
                       "\n"
                       "Viel Spaß beim Spiel!");
}

QString movesCaption()
{
    return QCoreApplication::translate("WindowTexts", "Züge:");
}

QString pairsFoundCaption()
{
    return QCoreApplication::translate("WindowTexts", "Paare gefunden:");
}

QString timeCaption()
{
    return QCoreApplication::translate("WindowTexts", "Zeit:");
}

QString foundCaption()
{
    return QCoreApplication::translate("WindowTexts", "Gefunden:");
}

QString player(int number)
{
    // arg(int) writes the number as plain digits, so 2 gives "Spieler 2".
    return QCoreApplication::translate("WindowTexts", "Spieler %1").arg(number);
}

QString startButton()
{
    // In Qt button or action text the ampersand is not shown but makes the next letter the Alt
    // shortcut; "&ENDE" works the same way.
    return QCoreApplication::translate("WindowTexts", "&START");
}

QString startTip()
{
    // The trailing blanks are part of the lookup key, so a translator's entry must carry them to
    // match.
    return QCoreApplication::translate("WindowTexts", "Start oder Neustart bei laufendem Spiel  ");
}

QString turnBackButton()
{
    return QCoreApplication::translate("WindowTexts", "Umdrehen");
}

QString turnBackAndSwitchButton()
{
    return QCoreApplication::translate("WindowTexts", "Umdrehen/Spielerwechsel");
}

QString turnBackTip()
{
    return QCoreApplication::translate(
        "WindowTexts",
        "Diesen Klick kannst du auch bewirken wenn du auf ein bereits aufgedecktes Bild "
        "klickst.");
}

QString endButton()
{
    return QCoreApplication::translate("WindowTexts", "&ENDE");
}

QString endTip()
{
    return QCoreApplication::translate("WindowTexts", ".....und TSCHÜSS");
}

QString switchSoundOffTip()
{
    return QCoreApplication::translate("WindowTexts", "Ton ausschalten");
}

QString switchSoundOnTip()
{
    return QCoreApplication::translate("WindowTexts", "Ton einschalten");
}

QString setupEntry()
{
    return QCoreApplication::translate("WindowTexts", "Name u. Schwierigkeitsgrad");
}

QString topTenMenu()
{
    return QCoreApplication::translate("WindowTexts", "TOP TEN Liste anzeigen");
}

QString easyListEntry()
{
    // The runs of blanks inside each entry are kept as written and belong to the key that is
    // looked up.
    return QCoreApplication::translate("WindowTexts", "Leicht        ( 18 Bildpaare)");
}

QString mediumListEntry()
{
    return QCoreApplication::translate("WindowTexts", "Mittel         (30 Bildpaare)");
}

QString hardListEntry()
{
    return QCoreApplication::translate("WindowTexts", "Schwer      (42 Bildpaare)");
}

QString helpMenu()
{
    return QCoreApplication::translate("WindowTexts", "Hilfe");
}

QString helpEntry()
{
    // Same source text and context as helpMenu, so both share one translation entry; changing one
    // of the two texts splits them.
    return QCoreApplication::translate("WindowTexts", "Hilfe");
}

QString aboutEntry()
{
    return QCoreApplication::translate("WindowTexts", "About");
}

QString setupCaption()
{
    return QCoreApplication::translate("WindowTexts", "Name und Schwierigkeitsgrad");
}

QString singlePlayer()
{
    return QCoreApplication::translate("WindowTexts", "Einzelspieler");
}

QString twoPlayers()
{
    return QCoreApplication::translate("WindowTexts", "Zwei Spieler");
}

QString levelFrame()
{
    return QCoreApplication::translate("WindowTexts", "Schwierigkeitsgrad");
}

QString levelTip()
{
    return QCoreApplication::translate("WindowTexts", "Schwierigkeitsgrad einstellen");
}

QString easyOption()
{
    return QCoreApplication::translate("WindowTexts", "Leicht       :         18 Bildpaare");
}

QString mediumOption()
{
    return QCoreApplication::translate("WindowTexts", "Mittlel       :         30 Bildpaare");
}

QString hardOption()
{
    // The trailing blank belongs to the key, unlike in the other two options.
    return QCoreApplication::translate("WindowTexts", "Schwer      :        42 Bildpaare ");
}

QString nameLabel()
{
    return QCoreApplication::translate("WindowTexts", "Name :");
}

QString nameTip()
{
    return QCoreApplication::translate("WindowTexts", "Hier bitte Deinen Namen eingeben.");
}

QString nameHint(int letters)
{
    // Filled after translation with the letter limit, e.g. 20 gives "(max. 20 Zeichen)"; namesHint
    // states the same limit without brackets.
    return QCoreApplication::translate("WindowTexts", "(max. %1 Zeichen)").arg(letters);
}

QString twoPlayerFrame()
{
    return QCoreApplication::translate("WindowTexts", "Zwei Spieler ");
}

QString playerNameLabel(int number)
{
    return QCoreApplication::translate("WindowTexts", "Name Spieler %1:").arg(number);
}

QString namesHint(int letters)
{
    return QCoreApplication::translate("WindowTexts", "Max. %1 Zeichen").arg(letters);
}

QString starterLabel()
{
    return QCoreApplication::translate("WindowTexts", "Das Spiel soll beginnen:");
}

QString confirmButton()
{
    return QCoreApplication::translate("WindowTexts", "Auf geht's");
}

QString cancelButton()
{
    return QCoreApplication::translate("WindowTexts", "Abbruch");
}

QString cancelTip()
{
    return QCoreApplication::translate("WindowTexts", "und Tschüss.....");
}

QString resultCaption()
{
    return QCoreApplication::translate("WindowTexts", "Spielstand");
}

QString okButton()
{
    return QCoreApplication::translate("WindowTexts", "OK");
}

QString credit()
{
    // The embedded line break splits the credit into two lines and is part of the translation key.
    return QCoreApplication::translate("WindowTexts", "Ein Spiel von\n"
                                                      "Tamrik");
}

QString farewell()
{
    // The leading blank and both line breaks belong to the key.
    return QCoreApplication::translate("WindowTexts", " Ich hoffe, dass Sie viel Spaß mit\n"
                                                      "Tamrik's Parilo\n"
                                                      "hatten.");
}

QString moreInfo()
{
    return QCoreApplication::translate("WindowTexts", "Mehr über das Spiel und neue\n"
                                                      "Versionen gibt es im Internet:");
}

QString homePageNote()
{
    return QCoreApplication::translate("WindowTexts", "Homepage vom Autor");
}

QString byeButton()
{
    return QCoreApplication::translate("WindowTexts", "und Tschüss");
}

QString infoButton()
{
    return QCoreApplication::translate("WindowTexts", "Klick hier");
}

} // namespace texts
