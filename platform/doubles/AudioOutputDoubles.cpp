// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/doubles/AudioOutputDoubles.h"

using namespace Qt::StringLiterals;

// Each setter wakes every waiter, so each of them checks its own condition again under the mutex.
void AudioServerScript::setUp(bool up)
{
    std::lock_guard lock(mutex_);
    up_ = up;
    changed_.notify_all();
}

void AudioServerScript::holdWrites(bool held)
{
    std::lock_guard lock(mutex_);
    held_ = held;
    // Clearing the hold wakes every write blocked in write(); that write then checks up_ before it
    // goes on.
    changed_.notify_all();
}

QStringList AudioServerScript::log() const
{
    std::lock_guard lock(mutex_);
    return log_;
}

QByteArray AudioServerScript::streamed() const
{
    std::lock_guard lock(mutex_);
    return streamed_;
}

bool AudioServerScript::waitFor(const std::function<bool(const QStringList&)>& done,
                                std::chrono::milliseconds limit) const
{
    std::unique_lock lock(mutex_);
    // The predicate runs with mutex_ held and gets log_ directly, so done must not call log(). The
    // result is false when the limit passes before done holds.
    return changed_.wait_for(lock, limit, [&] { return done(log_); });
}

bool AudioServerScript::waitUntilHeld(std::chrono::milliseconds limit) const
{
    std::unique_lock lock(mutex_);
    // writersHeld_ is raised by write() before it starts waiting, so this returns once a write is
    // really blocked.
    return changed_.wait_for(lock, limit, [&] { return writersHeld_ > 0; });
}

void AudioServerScript::record(const QString& entry)
{
    // Called with the mutex held.
    if (entry.size() > 1 || log_.isEmpty() || log_.last() != entry)
        log_.append(entry);
    changed_.notify_all();
}

ScriptedAudioOutput::~ScriptedAudioOutput()
{
    std::lock_guard lock(server_->mutex_);
    server_->record(u"destroyed"_s);
}

bool ScriptedAudioOutput::open(const PcmFormat& format)
{
    std::lock_guard lock(server_->mutex_);
    server_->record(u"open %1/%2/%3"_s.arg(format.bits).arg(format.channels).arg(format.rate));
    // Clearing here makes streamed() hold only the bytes since the latest open. A down server
    // still logs the open, then fails it.
    server_->streamed_.clear();
    return server_->up_;
}

bool ScriptedAudioOutput::write(const char* data, std::size_t bytes)
{
    std::unique_lock lock(server_->mutex_);
    if (server_->held_) {
        ++server_->writersHeld_;
        server_->changed_.notify_all();
        // The wait releases the mutex, so the test can call holdWrites(false) or setUp(false)
        // meanwhile.
        server_->changed_.wait(lock, [this] { return !server_->held_; });
        --server_->writersHeld_;
    }
    // This is checked after the hold ends, so setUp(false) during a hold makes that write fail and
    // log "lost".
    if (!server_->up_) {
        server_->record(u"lost"_s);
        return false;
    }
    // An empty write logs "-".
    server_->record(QString(QLatin1Char(bytes > 0 ? data[0] : '-')));
    server_->streamed_.append(data, qsizetype(bytes));
    return true;
}

void ScriptedAudioOutput::discard()
{
    std::lock_guard lock(server_->mutex_);
    server_->record(u"discard"_s);
}

void ScriptedAudioOutput::close()
{
    std::lock_guard lock(server_->mutex_);
    server_->record(u"close"_s);
}
