// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/sound/QtSoundPlayer.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

QtSoundPlayer::QtSoundPlayer(QString programFolder, QObject* parent)
    : QObject(parent)
    , folder_(std::move(programFolder))
{}

QtSoundPlayer::~QtSoundPlayer() = default;

QString QtSoundPlayer::pathFor(const QString& nameOrPath) const
{
    if (nameOrPath.contains(u'/'))
        return nameOrPath;
    return folder_ + u'/' + nameOrPath + u".WAV"_qs;
}

QSoundEffect* QtSoundPlayer::effectFor(const QString& path)
{
    auto it = effects_.find(path);
    if (it != effects_.end())
        return it.value();
    // Without an audio device nothing is loaded; the next cue asks again, so sound comes back
    // when a device is plugged in.
    if (QMediaDevices::audioOutputs().isEmpty())
        return nullptr;
    QSoundEffect* effect = nullptr;
    // A missing cue stays silent without asking the audio system at all.
    if (QFileInfo(path).isFile()) {
        effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(path));
    }
    effects_.insert(path, effect);
    return effect;
}

void QtSoundPlayer::prepare(const QString& nameOrPath)
{
    effectFor(pathFor(nameOrPath));
}

void QtSoundPlayer::play(const QString& nameOrPath)
{
    if (playing_)
        playing_->stop();
    playing_ = effectFor(pathFor(nameOrPath));
    if (playing_)
        playing_->play();
}

// The entry point that the program looks up when it loads this module.
extern "C" Q_DECL_EXPORT SoundPlayer* parilo_create_sound_player(const QString& programFolder)
{
    return new QtSoundPlayer(programFolder);
}
