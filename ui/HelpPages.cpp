// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/HelpPages.h"

#include "platform/MessageBox.h"

#include <initializer_list>

namespace {

struct Line {
    QString text;
    bool blankBefore = false;
};

// One "\n" per line break: Qt's message box starts a new line at a CR as well, so a CR/LF pair
// would show every break twice.
QString joinLines(std::initializer_list<Line> lines)
{
    QString text;
    bool first = true;
    for (const Line& line : lines) {
        if (!first)
            text += line.blankBefore ? u"\n\n"_qs : u"\n"_qs;
        text += line.text;
        first = false;
    }
    return text;
}

} // namespace

QString helpPage1Text()
{
    return joinLines({
        {u" "_qs},
        {u"Diese Anleitung heisst Kurzanleitung, weil sie so"_qs},
        {u"kurz ist, nicht etwa weil es noch eine längere gibt."_qs},
        {u"Das Spiel kann alleine oder zu zweit gespielt werden."_qs, true},
        {u"Beim Einzelspiel werden Züge und Zeit gezählt und der"_qs},
        {u"Spieler ggf. in die Highscoreliste eingetragen."_qs},
        {u"Die Highscorelisten werden für jede Spielstärke gesondert"_qs},
        {u"erstellt und umfassen max. 10 Einträge pro Liste."_qs},
        {u"Die Spielstärken:"_qs, true},
        {u"1. Leicht    18 Bildpaare"_qs},
        {u"2. Mittel     30 Bildpaare"_qs},
        {u"3. Schwer  42 Bildpaare"_qs},
        {u"Schaltflächen (Buttons)"_qs, true},
        {u"> START"_qs},
        {u"   Beim ersten START nach dem Programmstart öffnet "_qs},
        {u"   sich ein neues Fenster. Dort muss die Spielvariante"_qs},
        {u"   (Einzel/Doppel), Spielstärke und Name bzw. Namen "_qs},
        {u"   angegeben weden. Beim Doppel muss zusätzlich angegeben"_qs},
        {u"   werden welcher Spieler das Spiel beginnen soll."_qs},
        {u"                   Seite 2 anzeigen ?"_qs, true},
    });
}

QString helpPage2Text()
{
    return joinLines({
        {u"Schaltflächen (Fortsetzung)"_qs},
        {u"> Umdrehen / Umdrehen und Spielerwechsel (nicht immer sichtbar)"_qs},
        {u"      Nach einem falschen Zug muss das Bildpaar wieder umgedreht"_qs},
        {u"      werden. Das gleiche kann man erreichen, wenn man auf ein "_qs},
        {u"      aufgedecktes Bild klickt."_qs},
        {u"   "_qs},
        {u"   Beim Doppel wird gleichzeitig der Spielerwechsel vollzogen."_qs},
        {u"   Den aktiven Spieler erkennt man an einem Smiley neben dem Namen."_qs},
        {u"> Name u. Schwierigkeitsgrad:   (Am oberen Spielerand)"_qs},
        {u"   Hier können Name, Spielart, Schwierigkeit etc. eingestellt"_qs},
        {u"   werden ohne das Programm neu starten zu müssen."_qs},
        {u"> TOP TEN Liste anzeigen:   (Am oberen Spielerand)"_qs},
        {u"   Zeigt die Highscorelisten an."_qs},
        {u"Sonstiges"_qs},
        {u">  Für Perfektionisten : Die gestoppte Zeit"_qs},
        {u"   entspricht systembedingt nicht exakt der realen Zeit."_qs},
        {u">  Kurzhilfen : Mauszeiger auf Button ruhen lassen."_qs},
        {u"                 Zurück zu Seite 1 ?"_qs, true},
    });
}

QString helpPageTitle(int page)
{
    return u"Kurzanleitung Tamrik's Parilo  Seite %1"_qs.arg(page);
}

void showHelpPages(MessageBoxService& messages, QWidget* parent)
{
    const QString page1 = helpPage1Text();
    const QString page2 = helpPage2Text();
    for (;;) {
        if (messages.show(parent, page1, helpPageTitle(1), MsgIcon::Information,
                          MsgButtons::OkCancel)
            != MsgResult::Ok)
            return;
        if (messages.show(parent, page2, helpPageTitle(2), MsgIcon::Information, MsgButtons::YesNo)
            != MsgResult::Yes)
            return;
    }
}
