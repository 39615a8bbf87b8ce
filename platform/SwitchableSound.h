// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/SoundPlayer.h"

// The cues behind the loudspeaker switch: passes each cue on to the player while the switch is on
// and drops it while it is off. A cue that must sound whatever the switch says goes to the player
// itself.
class SwitchableSound final : public SoundPlayer {
public:
    explicit SwitchableSound(SoundPlayer& player)
        : player_(player)
    {}

    bool isOn() const { return on_; }
    void setOn(bool on) { on_ = on; }

    void play(const QString& nameOrPath) override
    {
        if (on_)
            player_.play(nameOrPath);
    }
    void prepare(const QString& nameOrPath) override { player_.prepare(nameOrPath); }

private:
    SoundPlayer& player_;
    bool on_ = true;
};
