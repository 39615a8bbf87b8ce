// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Captions.h"

#include "game/GameSetup.h"

using namespace Qt::StringLiterals;

const QString gameTitle = u"Tamrik's Parilo"_s;

QString gameCaption(const GameSetup& setup)
{
    const QString pairs = QString::number(setup.level->cardCount / 2);
    if (setup.single)
        return gameTitle + QString(40, u' ') + setup.playerName + u" spielt "_s + pairs
               + u" Bildpaare"_s;
    return gameTitle + QString(30, u' ') + setup.player1Name + u" und "_s + setup.player2Name
           + u" spielen "_s + pairs + u" Bildpaare"_s;
}

QString welcomeText()
{
    const QChar cr(13);
    return u"Willkommen bei Tamrik's Parilo"_s + cr + cr
           + u"Klicke bitte auf < Start > und entscheide Dich für eine Spielart."_s + cr
           + u"Wähle dann die Spielstärke und gebe Deinen Namen und ggf. den Namen des"_s
           + u" Mitspielers ein."_s + cr + cr + u"Viel Spaß beim Spiel!"_s;
}
