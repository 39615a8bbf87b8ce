// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/SoundPlayer.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>

class SoundThread;

// The game's sound player. The audio library costs start-up time and memory, so the output
// lives in a module of its own, which the sound thread loads on the first cue or on preload(),
// called once the window is on screen; until then not even the thread exists. Without the
// module or a sound server every cue is silent and the game goes on.
class LoadedSoundPlayer final : public SoundPlayer {
public:
    // soundFolder: where the cues lie; moduleFolders: where to look for the module, in order.
    LoadedSoundPlayer(QString soundFolder, QStringList moduleFolders);
    ~LoadedSoundPlayer() override;

    void play(const QString& nameOrPath) override;
    void prepare(const QString& nameOrPath) override;
    // Loads the module and reads the named cues ahead of their first use.
    void preload(const QStringList& names);

    // True once the sound thread has loaded the module.
    bool loaded() const;
    // For tests and tools: see SoundThread::waitUntilIdle.
    bool waitUntilIdle(std::chrono::milliseconds limit) const;

private:
    SoundThread& thread();

    QString soundFolder_;
    QStringList moduleFolders_;
    std::unique_ptr<SoundThread> thread_;
};
