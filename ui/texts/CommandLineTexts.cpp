// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/texts/CommandLineTexts.h"

#include <QCoreApplication>

namespace texts {

// QCoreApplication::translate looks each text up under the context "CommandLineTexts" by its exact
// German source text, and returns that source text unchanged when no translation is loaded, so the
// help reads in German unless a translator is installed.
QString programDescription()
{
    return QCoreApplication::translate(
        "CommandLineTexts",
        "Tamrik's Parilo: ein Kartenspiel für einen oder zwei Spieler, die Bildpaare finden.\n"
        "Ohne Optionen beginnt das Spiel.");
}

QString helpOption()
{
    return QCoreApplication::translate("CommandLineTexts", "Zeigt diese Hilfe an.");
}

QString versionOption()
{
    return QCoreApplication::translate(
        "CommandLineTexts", "Zeigt die Version, die Lizenz und die Herkunft der Bilder an.");
}

// The adjacent literals join at compile time into one source string, and that joined string is the
// lookup key: wrapping the lines differently changes nothing, but moving a space or a word makes
// any existing translation stop matching. The counts in it (at most 42; 18, 30 or 42 a level) are
// plain words here and are not taken from any constant.
QString picturesOption()
{
    return QCoreApplication::translate(
        "CommandLineTexts",
        "Spielt mit den Bildern im Ordner ORDNER statt mit denen des Spiels: PNG, JPEG, GIF, BMP "
        "und jedes andere Bildformat, das das Spiel lesen kann, nach Dateinamen geordnet, "
        "höchstens "
        "42. Jedes Bild wird aus seiner Mitte auf die Form der Karte zugeschnitten; der Dateiname "
        "ohne Endung ist der Name, den ein Bildschirmleser sagt. Eine Stufe braucht 18, 30 oder 42 "
        "verschiedene Bilder: Hat der Ordner weniger, ergänzt das Spiel die fehlenden mit seinen "
        "eigenen und sagt das einmal beim Start.");
}

// This word also stands inside the picturesOption text, so the two are kept the same by hand.
QString folderValue()
{
    return QCoreApplication::translate("CommandLineTexts", "ORDNER");
}

QString choosePicturesOption()
{
    return QCoreApplication::translate(
        "CommandLineTexts",
        "Fragt vor dem Start nach dem Ordner mit den eigenen Bildern und spielt mit ihnen wie "
        "--bilder. Ohne Wahl endet das Programm.");
}

// The shrinking rule is only described here, not computed: for a factor of 2 the text means 1,75,
// then 1,5, and so on down to 1 at the least.
QString zoomOption()
{
    return QCoreApplication::translate(
        "CommandLineTexts",
        "Zeichnet alle Fenster um FAKTOR größer, etwa 1,5 oder 2 (von 1 bis 4), Bilder, Schriften "
        "und Rahmen im selben Maß. Passt das Spielfenster so nicht auf den Bildschirm, wird der "
        "Faktor in Schritten von 0,25 verkleinert, bis es passt, doch nie unter 1.");
}

// Like folderValue, it must match the capital word used in the zoomOption text.
QString factorValue()
{
    return QCoreApplication::translate("CommandLineTexts", "FAKTOR");
}

QString qtOptionValue()
{
    return QCoreApplication::translate("CommandLineTexts", "Wert");
}

// The argument fills %1 between German quotation marks. arg inserts it once and does not scan it
// again, so a "%1" typed in the argument stays as typed.
QString unexpectedArgument(const QString& argument)
{
    return QCoreApplication::translate("CommandLineTexts", "Unerwartetes Argument „%1“.")
        .arg(argument);
}

QString picturesNeedFolder()
{
    return QCoreApplication::translate("CommandLineTexts", "--bilder braucht einen Ordner.");
}

QString picturesOptionsExclusive()
{
    return QCoreApplication::translate("CommandLineTexts",
                                       "--bilder und --bilder-waehlen schließen einander aus.");
}

QString noZoomFactor(const QString& value)
{
    return QCoreApplication::translate(
               "CommandLineTexts",
               "„%1“ ist kein Zoomfaktor; erlaubt sind Zahlen von 1 bis 4, etwa 1,5 oder 2.")
        .arg(value);
}

// The two literals form one string that already ends in a line feed, so the caller can print it as
// it stands. The error fills %1 after the program name.
QString startRefused(const QString& error)
{
    return QCoreApplication::translate("CommandLineTexts", "parilo: %1\n"
                                                           "Mehr mit „parilo --help“.\n")
        .arg(error);
}

// The version fills %1 in the first line. The whole licence and credits block is one source
// string, so a translator gets it, and must return it, as a single piece.
QString versionText(const QString& version)
{
    return QCoreApplication::translate(
               "CommandLineTexts",
               "parilo (Tamrik's Parilo) %1\n"
               "Copyright © 2026 The Tamrik's Parilo developers\n"
               "Lizenz: GNU GPL Version 3 oder neuer <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
               "Dies ist freie Software: Sie dürfen sie ändern und weitergeben.\n"
               "Es gibt keinerlei Garantie, soweit das Gesetz es zulässt.\n"
               "\n"
               "Kartenbilder: Twemoji von Twitter, Inc. und Mitwirkenden, CC-BY 4.0\n"
               "<https://creativecommons.org/licenses/by/4.0/>.\n"
               "Schriften: „Parilo Wide“ nach DejaVu Sans (Bitstream-Vera-Lizenz) und\n"
               "„Parilo Sans“ nach Liberation Sans (SIL Open Font License 1.1).\n")
        .arg(version);
}

} // namespace texts
