// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Cue.h"

#include "platform/SoundPlayer.h"

QString cueRequest(Cue cue)
{
    // The table's name as it stands: no folder and no extension.
    return QString::fromUtf16(cueInfo(cue).file);
}

void playCue(Cue cue, SoundPlayer& switched, SoundPlayer& direct)
{
    // The table's switchable flag picks the player, so the same file can obey the switch at one
    // moment and not at another.
    SoundPlayer& player = cueInfo(cue).switchable ? switched : direct;
    player.play(cueRequest(cue));
}

QStringList cueFiles()
{
    QStringList files;
    // applause stands in the table three times but is listed once: pop, yeah, applause, checker.
    for (const CueInfo& info : cueTable) {
        const QString file = QString::fromUtf16(info.file);
        if (!files.contains(file))
            files.append(file);
    }
    return files;
}
