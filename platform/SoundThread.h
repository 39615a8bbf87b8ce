// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/AudioOutput.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

// A thread of its own does all the sound work: loading the output, reading the cue files,
// connecting to the sound server and writing samples. The audio system can stall for good (a
// server that died or stopped), and the window must never stall with it: play() only leaves the
// newest request in a mailbox and returns. The thread picks the newest one up; older requests it
// never reached are dropped, and a cue still sounding is cut off between two chunks.
//
// Without an output or a server every cue is silent. A failed connection is not remembered: the
// next cue connects afresh, so sound comes back with the server. A lost stream is closed and the
// next cue opens a new one.
class SoundThread {
public:
    // Called on the sound thread, once, before the first cue needs an output; nullptr means
    // there is none and the game stays silent.
    using OutputFactory = std::function<std::unique_ptr<AudioOutput>()>;
    // soundFolder: where a cue requested by bare name lies, as NAME.WAV. idleClose: how long a
    // stream is kept open after the last cue, so that a quick next cue needs no new connection.
    SoundThread(QString soundFolder, OutputFactory makeOutput,
                std::chrono::milliseconds idleClose = std::chrono::seconds(10));
    // Returns at once even while the thread is stuck in the audio system; it then finishes on
    // its own once the call returns.
    ~SoundThread();
    SoundThread(const SoundThread&) = delete;
    SoundThread& operator=(const SoundThread&) = delete;

    // Plays a cue by bare name ("pop") or full path, stopping the one that sounds.
    void play(const QString& nameOrPath);
    // Loads the output and reads the cues ahead of their first use.
    void prepare(const QStringList& namesOrPaths);

    // True once the factory has given an output.
    bool hasOutput() const;
    // Waits until every request handed over has been dealt with; false when the limit passed
    // first. For tests and tools: the window never waits on the sound thread.
    bool waitUntilIdle(std::chrono::milliseconds limit) const;

    struct Mailbox;

private:
    std::shared_ptr<Mailbox> mailbox_;
    std::thread thread_;
};
