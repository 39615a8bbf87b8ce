// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/SoundPlayer.h"

#include <QHash>
#include <QObject>

class QSoundEffect;

// Plays the cues through QtMultimedia. Each file is loaded once and kept; without an audio device
// QSoundEffect stays silent and never blocks. Built as a module of its own (see LoadedSoundPlayer).
class QtSoundPlayer final : public QObject, public SoundPlayer {
public:
    explicit QtSoundPlayer(QString programFolder, QObject* parent = nullptr);
    ~QtSoundPlayer() override;

    void play(const QString& nameOrPath) override;
    void prepare(const QString& nameOrPath) override;

private:
    QString pathFor(const QString& nameOrPath) const;
    QSoundEffect* effectFor(const QString& path);

    QString folder_;
    QHash<QString, QSoundEffect*> effects_; // nullptr: the file is missing
    QSoundEffect* playing_ = nullptr;
};
