// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Captions.h"

#include "game/GameSetup.h"

using namespace Qt::StringLiterals;

// The title opens every caption that gameCaption builds.
const QString gameTitle = u"Tamrik's Parilo"_s;

QString gameCaption(const GameSetup& setup)
{
    // A level's cards make pairs: 36 cards give "18", 84 give "42". The setup's level must be set,
    // as it is dereferenced here.
    const QString pairs = QString::number(setup.level->cardCount / 2);
    // A single player's caption puts 40 spaces after the title, a two-player one 30, so 36 cards
    // give the title, 40 spaces, then the name, " spielt 18 Bildpaare".
    if (setup.single)
        return gameTitle + QString(40, u' ') + setup.playerName + u" spielt "_s + pairs
               + u" Bildpaare"_s;
    return gameTitle + QString(30, u' ') + setup.player1Name + u" und "_s + setup.player2Name
           + u" spielen "_s + pairs + u" Bildpaare"_s;
}

QString welcomeText()
{
    // One string literal continued over several lines; the "\n\n" pairs leave blank lines between
    // its paragraphs.
    return u"Willkommen bei Tamrik's Parilo\n\n"
           "Klicke bitte auf < Start > und entscheide Dich für eine Spielart.\n"
           "Wähle dann die Spielstärke und gebe Deinen Namen und ggf. den Namen des"
           " Mitspielers ein.\n\nViel Spaß beim Spiel!"_s;
}
