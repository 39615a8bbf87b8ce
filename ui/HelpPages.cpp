// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/HelpPages.h"

#include "platform/MessageBox.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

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
            text += line.blankBefore ? u"\n\n"_s : u"\n"_s;
        text += line.text;
        first = false;
    }
    return text;
}

} // namespace

QString helpPage1Text()
{
    return joinLines({
        {u" "_s},
        {u"Diese Anleitung heisst Kurzanleitung, weil sie so"_s},
        {u"kurz ist, nicht etwa weil es noch eine längere gibt."_s},
        {u"Das Spiel kann alleine oder zu zweit gespielt werden."_s, true},
        {u"Beim Einzelspiel werden Züge und Zeit gezählt und der"_s},
        {u"Spieler ggf. in die Highscoreliste eingetragen."_s},
        {u"Die Highscorelisten werden für jede Spielstärke gesondert"_s},
        {u"erstellt und umfassen max. 10 Einträge pro Liste."_s},
        {u"Die Spielstärken:"_s, true},
        {u"1. Leicht    18 Bildpaare"_s},
        {u"2. Mittel     30 Bildpaare"_s},
        {u"3. Schwer  42 Bildpaare"_s},
        {u"Schaltflächen (Buttons)"_s, true},
        {u"> START"_s},
        {u"   Beim ersten START nach dem Programmstart öffnet "_s},
        {u"   sich ein neues Fenster. Dort muss die Spielvariante"_s},
        {u"   (Einzel/Doppel), Spielstärke und Name bzw. Namen "_s},
        {u"   angegeben weden. Beim Doppel muss zusätzlich angegeben"_s},
        {u"   werden welcher Spieler das Spiel beginnen soll."_s},
        {u"                   Seite 2 anzeigen ?"_s, true},
    });
}

QString helpPage2Text()
{
    return joinLines({
        {u"Schaltflächen (Fortsetzung)"_s},
        {u"> Umdrehen / Umdrehen und Spielerwechsel (nicht immer sichtbar)"_s},
        {u"      Nach einem falschen Zug muss das Bildpaar wieder umgedreht"_s},
        {u"      werden. Das gleiche kann man erreichen, wenn man auf ein "_s},
        {u"      aufgedecktes Bild klickt."_s},
        {u"   "_s},
        {u"   Beim Doppel wird gleichzeitig der Spielerwechsel vollzogen."_s},
        {u"   Den aktiven Spieler erkennt man an einem Smiley neben dem Namen."_s},
        {u"> Name u. Schwierigkeitsgrad:   (Am oberen Spielerand)"_s},
        {u"   Hier können Name, Spielart, Schwierigkeit etc. eingestellt"_s},
        {u"   werden ohne das Programm neu starten zu müssen."_s},
        {u"> TOP TEN Liste anzeigen:   (Am oberen Spielerand)"_s},
        {u"   Zeigt die Highscorelisten an."_s},
        {u"Sonstiges"_s},
        {u">  Für Perfektionisten : Die gestoppte Zeit"_s},
        {u"   entspricht systembedingt nicht exakt der realen Zeit."_s},
        {u">  Kurzhilfen : Mauszeiger auf Button ruhen lassen."_s},
        {u"                 Zurück zu Seite 1 ?"_s, true},
    });
}

QString helpPageTitle(int page)
{
    return u"Kurzanleitung Tamrik's Parilo  Seite %1"_s.arg(page);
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
