// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/LoadedSoundPlayer.h"

#include <QLibrary>

namespace {
using Factory = SoundPlayer* (*)(const QString&);
} // namespace

LoadedSoundPlayer::LoadedSoundPlayer(QString programFolder, QStringList moduleFolders)
    : programFolder_(std::move(programFolder))
    , moduleFolders_(std::move(moduleFolders))
{}

LoadedSoundPlayer::~LoadedSoundPlayer() = default;

SoundPlayer* LoadedSoundPlayer::player()
{
    if (tried_)
        return player_.get();
    tried_ = true;
    for (const QString& folder : moduleFolders_) {
        // The module stays loaded for the life of the process; QLibrary does not unload it.
        QLibrary module(folder + u"/parilo_sound"_qs);
        if (auto create = reinterpret_cast<Factory>(module.resolve("parilo_create_sound_player"))) {
            player_.reset(create(programFolder_));
            break;
        }
    }
    if (!player_)
        qWarning("The sound module was not found: the game stays silent.");
    return player_.get();
}

void LoadedSoundPlayer::play(const QString& nameOrPath)
{
    if (SoundPlayer* p = player())
        p->play(nameOrPath);
}

void LoadedSoundPlayer::preload(const QStringList& names)
{
    SoundPlayer* p = player();
    if (!p)
        return;
    for (const QString& name : names)
        p->prepare(name);
}
