// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/LoadedSoundPlayer.h"

#include "platform/SoundThread.h"

#include <QLibrary>

using namespace Qt::StringLiterals;

namespace {
// Runs on the sound thread: loading the module maps the audio library, which the window's
// thread never waits for.
std::unique_ptr<AudioOutput> loadOutput(const QStringList& moduleFolders)
{
    for (const QString& folder : moduleFolders) {
        // The module stays loaded for the life of the process: the audio system's own thread may
        // still call into it while the process ends (the sound thread is let go when it is stuck
        // in the audio system), after Qt has unloaded every library that nobody holds.
        QLibrary module(folder + u"/parilo_sound"_s);
        module.setLoadHints(QLibrary::PreventUnloadHint);
        if (auto create =
                reinterpret_cast<CreateAudioOutput>(module.resolve(createAudioOutputSymbol)))
            return std::unique_ptr<AudioOutput>(create());
    }
    qWarning("The sound module was not found: the game stays silent.");
    return nullptr;
}
} // namespace

LoadedSoundPlayer::LoadedSoundPlayer(QString soundFolder, QStringList moduleFolders)
    : soundFolder_(std::move(soundFolder))
    , moduleFolders_(std::move(moduleFolders))
{}

LoadedSoundPlayer::~LoadedSoundPlayer() = default;

SoundThread& LoadedSoundPlayer::thread()
{
    if (!thread_) {
        thread_ = std::make_unique<SoundThread>(
            soundFolder_, [folders = moduleFolders_] { return loadOutput(folders); });
    }
    return *thread_;
}

void LoadedSoundPlayer::play(const QString& nameOrPath)
{
    thread().play(nameOrPath);
}

void LoadedSoundPlayer::prepare(const QString& nameOrPath)
{
    thread().prepare({nameOrPath});
}

void LoadedSoundPlayer::preload(const QStringList& names)
{
    thread().prepare(names);
}

bool LoadedSoundPlayer::loaded() const
{
    return thread_ && thread_->hasOutput();
}

bool LoadedSoundPlayer::waitUntilIdle(std::chrono::milliseconds limit) const
{
    return !thread_ || thread_->waitUntilIdle(limit);
}
