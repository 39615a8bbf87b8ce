// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Captions.h"

#include "game/GameSetup.h"

QString gameCaption(const GameSetup& setup)
{
    const QString pairs = QString::number(setup.level->cardCount / 2);
    if (setup.single)
        return gameTitle + QString(40, u' ') + setup.playerName + u" spielt "_qs + pairs
               + u" Bildpaare"_qs;
    return gameTitle + QString(30, u' ') + setup.player1Name + u" und "_qs + setup.player2Name
           + u" spielen "_qs + pairs + u" Bildpaare"_qs;
}

QString welcomeText()
{
    const QChar cr(13);
    return u"Willkommen bei Tamrik's Parilo"_qs + cr + cr
           + u"Klicke bitte auf < Start > und entscheide Dich für eine Spielart."_qs + cr
           + u"Wähle dann die Spielstärke und gebe Deinen Namen und ggf. den Namen des"_qs
           + u" Mitspielers ein."_qs + cr + cr + u"Viel Spaß beim Spiel!"_qs;
}
