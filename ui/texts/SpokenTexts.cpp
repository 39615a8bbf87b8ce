// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/texts/SpokenTexts.h"

#include <QCoreApplication>

namespace texts {

QString boardName()
{
    return QCoreApplication::translate("SpokenTexts", "Spielfeld");
}

QString faceDown()
{
    return QCoreApplication::translate("SpokenTexts", "verdeckt");
}

// The multi-argument arg fills %1, %2 and %3 in one pass, so a face name that itself contains "%2"
// is not replaced a second time. Row and column go in as decimal text.
QString cardAt(const QString& shows, int row, int column)
{
    return QCoreApplication::translate("SpokenTexts", "%1, Reihe %2, Spalte %3")
        .arg(shows, QString::number(row), QString::number(column));
}

QString foundCardAt(const QString& face, int row, int column)
{
    return QCoreApplication::translate("SpokenTexts", "%1 gefunden, %2, %3")
        .arg(face, QString::number(row), QString::number(column));
}

QString whoseTurn(const QString& name)
{
    return QCoreApplication::translate("SpokenTexts", "%1 ist am Zug").arg(name);
}

QString movesAgain(const QString& name)
{
    return QCoreApplication::translate("SpokenTexts", "%1 ist am Zug und zieht noch einmal")
        .arg(name);
}

QString newDeal(int pairs)
{
    return QCoreApplication::translate("SpokenTexts", "Neues Spiel mit %1 Paaren").arg(pairs);
}

QString turnedBack()
{
    return QCoreApplication::translate("SpokenTexts", "Umgedreht");
}

QString gameOver()
{
    return QCoreApplication::translate("SpokenTexts", "Spiel beendet");
}

QString noOtherFaceDown()
{
    return QCoreApplication::translate("SpokenTexts", "Keine andere verdeckte Karte");
}

QString boardKeys()
{
    return QCoreApplication::translate(
        "SpokenTexts",
        "Tasten: Pfeiltasten bewegen auf den Karten, Pos1 und Ende zum Rand der Reihe. "
        "Leertaste oder Eingabe dreht die Karte um. N springt zur nächsten verdeckten Karte, "
        "Umschalt+N zur vorigen. S sagt den Spielstand, H diese Tasten. Alt+S startet ein "
        "neues Spiel, Alt+E beendet. F10 öffnet das Menü, F1 die Hilfe; in der Hilfe führt "
        "Tab zum Text, den Pfeil hoch und runter zeilenweise lesen.");
}

QString noGameYet()
{
    return QCoreApplication::translate("SpokenTexts", "Noch kein Spiel. Alt+S startet ein Spiel.");
}

QString gameIsOver()
{
    return QCoreApplication::translate("SpokenTexts",
                                       "Das Spiel ist beendet. Alt+S startet ein neues Spiel.");
}

QString turnBackFirst()
{
    return QCoreApplication::translate(
        "SpokenTexts", "Erst die zwei offenen Karten umdrehen: Leertaste auf einer offenen Karte.");
}

QString alreadyFound()
{
    return QCoreApplication::translate("SpokenTexts",
                                       "Schon gefunden. Wähle eine verdeckte Karte.");
}

QString alreadyOpen()
{
    return QCoreApplication::translate(
        "SpokenTexts", "Diese Karte liegt schon offen. Wähle eine zweite, verdeckte Karte.");
}

// Only exactly 1 takes the singular. Every other count, including 0 and negatives, takes "Züge":
// moves(0) gives "0 Züge" and moves(29) gives "29 Züge". The function picks between two source
// strings itself instead of passing a count to translate.
QString moves(int count)
{
    return (count == 1 ? QCoreApplication::translate("SpokenTexts", "%1 Zug")
                       : QCoreApplication::translate("SpokenTexts", "%1 Züge"))
        .arg(count);
}

// The same choice as moves: pairs(1) gives "1 Paar", and pairs(0) or pairs(18) takes "Paare".
QString pairs(int count)
{
    return (count == 1 ? QCoreApplication::translate("SpokenTexts", "%1 Paar")
                       : QCoreApplication::translate("SpokenTexts", "%1 Paare"))
        .arg(count);
}

// moves and time arrive as finished text, for example from moves() and minutesAnd(). Only found
// and total are numbers: ("12 Züge", 5, 18, t) gives "12 Züge, 5 von 18 Paaren gefunden, Zeit t".
QString singleStatus(const QString& moves, int found, int total, const QString& time)
{
    return QCoreApplication::translate("SpokenTexts", "%1, %2 von %3 Paaren gefunden, Zeit %4")
        .arg(moves, QString::number(found), QString::number(total), time);
}

QString playerStatus(const QString& name, const QString& pairs, const QString& moves)
{
    return QCoreApplication::translate("SpokenTexts", "%1: %2, %3").arg(name, pairs, moves);
}

QString afterTheEnd(const QString& status)
{
    return QCoreApplication::translate("SpokenTexts", "Spiel beendet. %1").arg(status);
}

// All four counts are turned into strings first, so the single multi-argument arg can fill %1 to
// %4 at once.
QString draw(int pairs1, int pairs2, int moves1, int moves2)
{
    return QCoreApplication::translate(
               "SpokenTexts",
               "Unentschieden mit %1 zu %2 Paaren und %3 zu %4 Zügen, beide bekommen einen Sieg")
        .arg(QString::number(pairs1), QString::number(pairs2), QString::number(moves1),
             QString::number(moves2));
}

QString winsByPairs(const QString& name, int won, int lost)
{
    return QCoreApplication::translate("SpokenTexts", "%1 gewinnt mit %2 zu %3 Paaren")
        .arg(name, QString::number(won), QString::number(lost));
}

QString winsByMoves(const QString& name, int wonPairs, int lostPairs, int wonMoves, int lostMoves)
{
    return QCoreApplication::translate("SpokenTexts",
                                       "%1 gewinnt bei %2 zu %3 Paaren mit weniger Zügen, %4 zu %5")
        .arg(name, QString::number(wonPairs), QString::number(lostPairs), QString::number(wonMoves),
             QString::number(lostMoves));
}

// tenths stays text so the caller decides its digits, and the comma is fixed in the source string
// rather than taken from the locale: seconds(23, "3") gives "23,3 Sekunden".
QString seconds(int whole, const QString& tenths)
{
    return QCoreApplication::translate("SpokenTexts", "%1,%2 Sekunden")
        .arg(QString::number(whole), tenths);
}

// minutesAnd(3, "23,3 Sekunden") gives "3 Minuten 23,3 Sekunden", the time part that lineInWords
// in TopTenWindow builds for a line. A value of 1 alone takes "Minute".
QString minutesAnd(int minutes, const QString& seconds)
{
    return (minutes == 1 ? QCoreApplication::translate("SpokenTexts", "%1 Minute %2")
                         : QCoreApplication::translate("SpokenTexts", "%1 Minuten %2"))
        .arg(QString::number(minutes), seconds);
}

// lineInWords passes the place as row + 1, so the first row of the list is spoken as "Platz 1".
// Moves and time come already in words, while the date and name are the line's own fields as they
// stand.
QString topTenLine(int place, const QString& moves, const QString& time, const QString& date,
                   const QString& name)
{
    return QCoreApplication::translate("SpokenTexts", "Platz %1: %2, %3, %4, %5")
        .arg(QString::number(place), moves, time, date, name);
}

// This is the fallback for a line that lineInWords cannot split into at least four fields with a
// numeric first field. The caller has already collapsed its runs of spaces.
QString topTenLineAsShown(int place, const QString& line)
{
    return QCoreApplication::translate("SpokenTexts", "Platz %1: %2")
        .arg(QString::number(place), line);
}

QString topTenList()
{
    return QCoreApplication::translate("SpokenTexts", "TOP TEN Liste");
}

// Even a bare "%1 %2" goes through translate, so a language can put the value before the caption.
QString counter(const QString& caption, const QString& value)
{
    return QCoreApplication::translate("SpokenTexts", "%1 %2").arg(caption, value);
}

QString playersCounter(const QString& player, const QString& caption, const QString& value)
{
    return QCoreApplication::translate("SpokenTexts", "%1, %2 %3").arg(player, caption, value);
}

QString namedPlayer(int number, const QString& name)
{
    return QCoreApplication::translate("SpokenTexts", "Spieler %1: %2")
        .arg(QString::number(number), name);
}

QString startHint()
{
    return QCoreApplication::translate(
        "SpokenTexts", "Eingabe oder Alt+S auf START richtet ein Spiel ein, F1 öffnet die Hilfe.");
}

QString soundSwitch()
{
    return QCoreApplication::translate("SpokenTexts", "Ton");
}

QString spaceKey()
{
    return QCoreApplication::translate("SpokenTexts", "Leertaste");
}

// The news is spoken first, then the name, joined by a full stop and a space.
QString newsFirst(const QString& news, const QString& name)
{
    return QCoreApplication::translate("SpokenTexts", "%1. %2").arg(news, name);
}

QString winsOf(const QString& name, int wins)
{
    return QCoreApplication::translate("SpokenTexts", "Siege von %1: %2")
        .arg(name, QString::number(wins));
}

QString aboutPicture()
{
    return QCoreApplication::translate("SpokenTexts", "Bild: Elefant");
}

// The limit goes in as a plain int through arg: nameLimit(20) gives "Höchstens 20 Zeichen."
QString nameLimit(int letters)
{
    return QCoreApplication::translate("SpokenTexts", "Höchstens %1 Zeichen.").arg(letters);
}

// Same limit as nameLimit, but worded for the moment the name has reached it.
QString nameFull(int letters)
{
    return QCoreApplication::translate("SpokenTexts", "Der Name ist voll: höchstens %1 Zeichen.")
        .arg(letters);
}

} // namespace texts
