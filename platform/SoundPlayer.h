// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Plays a WAV cue asynchronously. A cue is requested either by its bare name ("pop"), which the
// player looks up as NAME.WAV in the program's folder, or by a full path. A new cue stops the one
// playing. A missing file or a machine without an audio device stays silent; play() never blocks.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& nameOrPath) = 0;
    // Loads a cue ahead of its first use, so that the first play does not wait for the file.
    virtual void prepare(const QString& /*nameOrPath*/) {}
};
