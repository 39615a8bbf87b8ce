// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Cue.h"

#include "platform/SoundPlayer.h"

using namespace Qt::StringLiterals;

QString cueRequest(Cue cue, const QString& soundFolder)
{
    const CueInfo& info = cueInfo(cue);
    const QString file = QString::fromUtf16(info.file);
    return info.byPath ? soundFolder + u'/' + file + u".WAV"_s : file;
}

void playCue(Cue cue, SoundPlayer& switched, SoundPlayer& direct, const QString& soundFolder)
{
    SoundPlayer& player = cueInfo(cue).switchable ? switched : direct;
    player.play(cueRequest(cue, soundFolder));
}

QStringList cueFiles()
{
    QStringList files;
    for (const CueInfo& info : cueTable) {
        const QString file = QString::fromUtf16(info.file);
        if (!files.contains(file))
            files.append(file);
    }
    return files;
}
