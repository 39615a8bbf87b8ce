// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/texts/HelpTexts.h"

#include <QCoreApplication>

namespace texts {

// The text opens with a space and a line feed, which gives the box a blank first line. Every break
// is a bare "\n", as the header requires. Spelling, spacing and the runs of blanks inside lines
// are all part of the lookup key, so any change there leaves an existing translation unmatched.
// The closing question only words the choice of going on to page 2; answering it is left to
// whoever shows the box.
QString helpPage1()
{
    return QCoreApplication::translate("HelpTexts",
                                       " \n"
                                       "Diese Anleitung heisst Kurzanleitung, weil sie so\n"
                                       "kurz ist, nicht etwa weil es noch eine längere gibt.\n"
                                       "\n"
                                       "Das Spiel kann alleine oder zu zweit gespielt werden.\n"
                                       "Beim Einzelspiel werden Züge und Zeit gezählt und der\n"
                                       "Spieler ggf. in die Highscoreliste eingetragen.\n"
                                       "Die Highscorelisten werden für jede Spielstärke gesondert\n"
                                       "erstellt und umfassen max. 10 Einträge pro Liste.\n"
                                       "\n"
                                       "Die Spielstärken:\n"
                                       "1. Leicht    18 Bildpaare\n"
                                       "2. Mittel     30 Bildpaare\n"
                                       "3. Schwer  42 Bildpaare\n"
                                       "\n"
                                       "Schaltflächen (Buttons)\n"
                                       "> START\n"
                                       "   Beim ersten START nach dem Programmstart öffnet \n"
                                       "   sich ein neues Fenster. Dort muss die Spielvariante\n"
                                       "   (Einzel/Doppel), Spielstärke und Name bzw. Namen \n"
                                       "   angegeben weden. Beim Doppel muss zusätzlich angegeben\n"
                                       "   werden welcher Spieler das Spiel beginnen soll.\n"
                                       "\n"
                                       "                   Seite 2 anzeigen ?");
}

// The line holding only blanks, "   \n", and the leading blanks of each line are kept exactly, for
// the same lookup reason as page 1. The closing question leads back to page 1, so the two pages
// point to each other.
QString helpPage2()
{
    return QCoreApplication::translate(
        "HelpTexts", "Schaltflächen (Fortsetzung)\n"
                     "> Umdrehen / Umdrehen und Spielerwechsel (nicht immer sichtbar)\n"
                     "      Nach einem falschen Zug muss das Bildpaar wieder umgedreht\n"
                     "      werden. Das gleiche kann man erreichen, wenn man auf ein \n"
                     "      aufgedecktes Bild klickt.\n"
                     "   \n"
                     "   Beim Doppel wird gleichzeitig der Spielerwechsel vollzogen.\n"
                     "   Den aktiven Spieler erkennt man an einem Smiley neben dem Namen.\n"
                     "> Name u. Schwierigkeitsgrad:   (Am oberen Spielerand)\n"
                     "   Hier können Name, Spielart, Schwierigkeit etc. eingestellt\n"
                     "   werden ohne das Programm neu starten zu müssen.\n"
                     "> TOP TEN Liste anzeigen:   (Am oberen Spielerand)\n"
                     "   Zeigt die Highscorelisten an.\n"
                     "Sonstiges\n"
                     ">  Für Perfektionisten : Die gestoppte Zeit\n"
                     "   entspricht systembedingt nicht exakt der realen Zeit.\n"
                     ">  Kurzhilfen : Mauszeiger auf Button ruhen lassen.\n"
                     "\n"
                     "                 Zurück zu Seite 1 ?");
}

// The page number fills %1. For example, 2 gives "Kurzanleitung Tamrik's Parilo  Seite 2", with
// both spaces before "Seite" kept.
QString helpPageTitle(int page)
{
    return QCoreApplication::translate("HelpTexts", "Kurzanleitung Tamrik's Parilo  Seite %1")
        .arg(page);
}

} // namespace texts
