// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SoundThread.h"

#include "platform/WavReader.h"

#include <QHash>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <pthread.h>

using namespace Qt::StringLiterals;

// What the window's thread and the sound thread share. The mutex is only ever held for a few
// instructions, never across a call into the audio system or the file system, so play() cannot
// be held up by it.
struct SoundThread::Mailbox {
    mutable std::mutex mutex;
    std::condition_variable wake;            // a request arrived, or the end
    mutable std::condition_variable settled; // every request dealt with
    std::optional<QString> cue;              // the newest cue not yet taken
    QStringList toPrepare;
    bool stop = false;
    bool working = false;  // a request has been taken and is being dealt with
    bool inOutput = false; // inside a call to the output, which may block for good
    bool hasOutput = false;

    bool hasRequest() const { return cue || !toPrepare.isEmpty(); }
};

namespace {

using Mailbox = SoundThread::Mailbox;

// The sound thread's own state; nothing here is touched by the window's thread.
class Worker {
public:
    Worker(std::shared_ptr<Mailbox> mailbox, QString soundFolder,
           SoundThread::OutputFactory makeOutput, std::chrono::milliseconds idleClose)
        : mailbox_(std::move(mailbox))
        , folder_(std::move(soundFolder))
        , makeOutput_(std::move(makeOutput))
        , idleClose_(idleClose)
    {}

    void run();

private:
    std::shared_ptr<const PcmCue> cueFor(const QString& nameOrPath);
    bool ensureOutput();
    void play(const QString& nameOrPath);
    bool newerRequest() const;
    // Runs a call into the output, marked so that the window's thread never waits for it.
    // False without calling: the thread is to end.
    template <typename Call> bool callOutput(Call call);

    std::shared_ptr<Mailbox> mailbox_;
    QString folder_;
    SoundThread::OutputFactory makeOutput_;
    std::chrono::milliseconds idleClose_;

    QHash<QString, std::shared_ptr<const PcmCue>> cues_; // nullptr: missing or unplayable
    bool outputMade_ = false;
    std::unique_ptr<AudioOutput> output_;
    bool streamOpen_ = false;
    PcmFormat streamFormat_;
    bool toldNoServer_ = false;
    QByteArray lastChunk_;
};

void Worker::run()
{
    // Named, so that a stack dump of a game waiting on its sound server says whose wait it is.
    pthread_setname_np(pthread_self(), "parilo-sound");
    std::unique_lock lock(mailbox_->mutex);
    for (;;) {
        const auto ready = [this] { return mailbox_->stop || mailbox_->hasRequest(); };
        if (!streamOpen_) {
            mailbox_->wake.wait(lock, ready);
        } else if (!mailbox_->wake.wait_for(lock, idleClose_, ready)) {
            // The last cue has long been heard: free the sound server's stream.
            lock.unlock();
            callOutput([this] { output_->close(); });
            streamOpen_ = false;
            lock.lock();
            continue;
        }
        if (mailbox_->stop)
            break;
        const QStringList toPrepare = std::exchange(mailbox_->toPrepare, {});
        const std::optional<QString> cue = std::exchange(mailbox_->cue, std::nullopt);
        mailbox_->working = true;
        lock.unlock();

        if (!toPrepare.isEmpty() && ensureOutput()) {
            for (const QString& name : toPrepare)
                cueFor(name);
        }
        if (cue)
            play(*cue);

        lock.lock();
        mailbox_->working = false;
        if (!mailbox_->hasRequest())
            mailbox_->settled.notify_all();
    }
    lock.unlock();
    // Dropping a connection does not wait on the server.
    if (output_)
        output_->close();
}

std::shared_ptr<const PcmCue> Worker::cueFor(const QString& nameOrPath)
{
    const QString path =
        nameOrPath.contains(u'/') ? nameOrPath : folder_ + u'/' + nameOrPath + u".WAV"_s;
    if (auto known = cues_.find(path); known != cues_.end())
        return known.value();
    std::shared_ptr<const PcmCue> cue;
    if (std::optional<PcmCue> read = readWavFile(path))
        cue = std::make_shared<const PcmCue>(std::move(*read));
    cues_.insert(path, cue);
    return cue;
}

bool Worker::ensureOutput()
{
    if (!outputMade_) {
        outputMade_ = true;
        output_ = makeOutput_();
        std::lock_guard lock(mailbox_->mutex);
        mailbox_->hasOutput = output_ != nullptr;
    }
    return output_ != nullptr;
}

template <typename Call> bool Worker::callOutput(Call call)
{
    {
        std::lock_guard lock(mailbox_->mutex);
        if (mailbox_->stop)
            return false;
        mailbox_->inOutput = true;
    }
    call();
    std::lock_guard lock(mailbox_->mutex);
    mailbox_->inOutput = false;
    return true;
}

bool Worker::newerRequest() const
{
    std::lock_guard lock(mailbox_->mutex);
    return mailbox_->stop || mailbox_->cue;
}

void Worker::play(const QString& nameOrPath)
{
    const std::shared_ptr<const PcmCue> cue = cueFor(nameOrPath);
    // A new request silences the cue before it, even when the new one cannot be played.
    if (streamOpen_ && !callOutput([this] { output_->discard(); }))
        return;
    if (!cue || !ensureOutput())
        return;
    if (!streamOpen_ || streamFormat_ != cue->format) {
        if (!callOutput([&] { streamOpen_ = output_->open(cue->format); }))
            return;
        streamFormat_ = cue->format;
        if (!streamOpen_) {
            if (!std::exchange(toldNoServer_, true))
                qWarning("No sound server answers: the game stays silent until one is there.");
            return;
        }
    }
    const auto chunk = qsizetype(chunkBytes(cue->format));
    const QByteArray& samples = cue->samples;
    for (qsizetype at = 0; at < samples.size(); at += chunk) {
        if (newerRequest())
            return;
        const char* data = samples.constData() + at;
        if (samples.size() - at < chunk) {
            // Whole chunks only: an output starts to sound once it holds one, so even the
            // shortest cue must fill one; the rest of the last chunk is silence.
            lastChunk_ = samples.sliced(at);
            lastChunk_.append(chunk - lastChunk_.size(), cue->format.bits == 8 ? '\x80' : '\0');
            data = lastChunk_.constData();
        }
        bool written = false;
        if (!callOutput([&] { written = output_->write(data, std::size_t(chunk)); }))
            return;
        if (!written) { // the server went away; the next cue connects again
            streamOpen_ = false;
            return;
        }
    }
}

} // namespace

SoundThread::SoundThread(QString soundFolder, OutputFactory makeOutput,
                         std::chrono::milliseconds idleClose)
    : mailbox_(std::make_shared<Mailbox>())
{
    // The worker owns everything it touches, together with the mailbox, so that it can outlive
    // this object when it is stuck in the audio system at the end.
    thread_ = std::thread(
        [worker = std::make_unique<Worker>(mailbox_, std::move(soundFolder), std::move(makeOutput),
                                           idleClose)] { worker->run(); });
}

SoundThread::~SoundThread()
{
    std::unique_lock lock(mailbox_->mutex);
    mailbox_->stop = true;
    mailbox_->wake.notify_all();
    // Outside the audio system the thread ends within moments; inside, it may never return.
    const bool stuck = mailbox_->inOutput;
    lock.unlock();
    if (stuck)
        thread_.detach();
    else
        thread_.join();
}

void SoundThread::play(const QString& nameOrPath)
{
    std::lock_guard lock(mailbox_->mutex);
    mailbox_->cue = nameOrPath;
    mailbox_->wake.notify_all();
}

void SoundThread::prepare(const QStringList& namesOrPaths)
{
    std::lock_guard lock(mailbox_->mutex);
    mailbox_->toPrepare += namesOrPaths;
    mailbox_->wake.notify_all();
}

bool SoundThread::hasOutput() const
{
    std::lock_guard lock(mailbox_->mutex);
    return mailbox_->hasOutput;
}

bool SoundThread::waitUntilIdle(std::chrono::milliseconds limit) const
{
    std::unique_lock lock(mailbox_->mutex);
    return mailbox_->settled.wait_for(
        lock, limit, [this] { return !mailbox_->working && !mailbox_->hasRequest(); });
}
