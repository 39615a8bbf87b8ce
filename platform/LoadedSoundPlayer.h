// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/SoundPlayer.h"

#include <QString>
#include <QStringList>
#include <memory>

// The game's sound player. QtMultimedia and the audio system it wakes cost start-up time and
// memory, so they live in a module of their own that is loaded on the first cue or by
// preload(), which the program calls once its window is on screen. Without the module, or
// without an audio device, every cue is silent and the game goes on.
class LoadedSoundPlayer final : public SoundPlayer {
public:
    // moduleFolders: where to look for the sound module, in order.
    LoadedSoundPlayer(QString programFolder, QStringList moduleFolders);
    ~LoadedSoundPlayer() override;

    void play(const QString& nameOrPath) override;
    // Loads the module and the named cues ahead of their first use.
    void preload(const QStringList& names);
    // True once the module was found and loaded.
    bool loaded() const { return player_ != nullptr; }

private:
    SoundPlayer* player();

    QString programFolder_;
    QStringList moduleFolders_;
    bool tried_ = false;
    std::unique_ptr<SoundPlayer> player_;
};
