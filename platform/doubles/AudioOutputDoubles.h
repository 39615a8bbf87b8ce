// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/AudioOutput.h"

#include <QStringList>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

// The sound server as a test plays it: up or down, answering or stuck, and a log of what reached
// it. Shared by the test and the output on the sound thread, so it may outlive either.
class AudioServerScript {
public:
    // Down: open() fails as with no server, and writes fail as when the server is killed.
    void setUp(bool up);
    // Held: every write blocks until released, as a stopped server makes it.
    void holdWrites(bool held);

    // What the outputs did, in order: "open 16/1/44100", "discard", "close", "destroyed", and
    // for written chunks the first byte of each as a letter; repeated letters are logged once.
    QStringList log() const;
    // Bytes written since the last open.
    QByteArray streamed() const;
    // Waits until the log satisfies the test or the limit passes.
    bool waitFor(const std::function<bool(const QStringList&)>& done,
                 std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
    // Waits until a write is being held.
    bool waitUntilHeld(std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

private:
    friend class ScriptedAudioOutput;
    void record(const QString& entry);

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool up_ = true;
    bool held_ = false;
    int writersHeld_ = 0;
    QStringList log_;
    QByteArray streamed_;
};

class ScriptedAudioOutput final : public AudioOutput {
public:
    explicit ScriptedAudioOutput(std::shared_ptr<AudioServerScript> server)
        : server_(std::move(server))
    {}
    ~ScriptedAudioOutput() override;

    bool open(const PcmFormat& format) override;
    bool write(const char* data, std::size_t bytes) override;
    void discard() override;
    void close() override;

private:
    std::shared_ptr<AudioServerScript> server_;
};
