#pragma once

#include "platform/SoundPlayer.h"

#include <QHash>
#include <QObject>
#include <QStringList>

class QSoundEffect;

// Plays the cues through QtMultimedia. Each file is loaded once and kept; without an audio device
// QSoundEffect stays silent and never blocks.
class QtSoundPlayer final : public QObject, public SoundPlayer {
public:
    explicit QtSoundPlayer(QString programFolder, QObject* parent = nullptr);
    ~QtSoundPlayer() override;

    void play(const QString& nameOrPath) override;
    // Loads the named cues ahead of their first use; called once the main window is on screen.
    void preload(const QStringList& names);

private:
    QString pathFor(const QString& nameOrPath) const;
    QSoundEffect* effectFor(const QString& path);

    QString folder_;
    QHash<QString, QSoundEffect*> effects_; // nullptr: the file is missing
    QSoundEffect* playing_ = nullptr;
};
