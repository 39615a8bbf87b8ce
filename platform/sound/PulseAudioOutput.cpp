// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound module: cues go to the PulseAudio server (or PipeWire's, which speaks the same
// protocol). Every call blocks until the server has answered, which suits a thread that does
// nothing else; a server that goes away ends each wait with a failure.
//
// The stream tells the desktop whose it is: the game's name and icon, and the role "game", which
// sound settings show and by which a sound server's policies treat it.
#include "platform/AudioOutput.h"
#include "platform/InstallLayout.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <memory>

namespace {

using Proplist = std::unique_ptr<pa_proplist, decltype(&pa_proplist_free)>;

Proplist properties(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    Proplist list(pa_proplist_new(), &pa_proplist_free);
    for (const auto& [key, value] : entries)
        pa_proplist_sets(list.get(), key, value);
    return list;
}

class PulseAudioOutput final : public AudioOutput {
public:
    ~PulseAudioOutput() override { close(); }

    bool open(const PcmFormat& format) override
    {
        close();
        const pa_sample_spec sampleFormat{format.bits == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE,
                                          static_cast<uint32_t>(format.rate),
                                          static_cast<uint8_t>(format.channels)};
        if (!pa_sample_spec_valid(&sampleFormat))
            return false;
        loop_ = pa_threaded_mainloop_new();
        if (!loop_)
            return false;
        const Proplist client = properties({{PA_PROP_APPLICATION_ID, PARILO_APP_ID},
                                            {PA_PROP_APPLICATION_ICON_NAME, PARILO_ICON_NAME}});
        context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_),
                                                "Tamrik's Parilo", client.get());
        if (!context_)
            return fail();
        pa_context_set_state_callback(context_, [](pa_context*, void* self) { wake(self); }, this);
        if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
            return fail();
        pa_threaded_mainloop_lock(loop_);
        const bool opened =
            pa_threaded_mainloop_start(loop_) >= 0 && connectStream(sampleFormat, format);
        pa_threaded_mainloop_unlock(loop_);
        return opened || fail();
    }

    bool write(const char* data, std::size_t bytes) override
    {
        if (!stream_)
            return false;
        pa_threaded_mainloop_lock(loop_);
        while (bytes > 0) {
            std::size_t room = 0;
            while (alive() && (room = pa_stream_writable_size(stream_)) == 0)
                pa_threaded_mainloop_wait(loop_); // the buffer is full
            if (!alive() || room == static_cast<std::size_t>(-1))
                break;
            const std::size_t part = std::min(room, bytes);
            if (pa_stream_write(stream_, data, part, nullptr, 0, PA_SEEK_RELATIVE) < 0)
                break;
            data += part;
            bytes -= part;
        }
        pa_threaded_mainloop_unlock(loop_);
        if (bytes > 0)
            close();
        return bytes == 0;
    }

    void discard() override
    {
        if (!stream_)
            return;
        pa_threaded_mainloop_lock(loop_);
        const auto done = [](pa_stream*, int, void* self) { wake(self); };
        if (pa_operation* flush = alive() ? pa_stream_flush(stream_, done, this) : nullptr) {
            while (alive() && pa_operation_get_state(flush) == PA_OPERATION_RUNNING)
                pa_threaded_mainloop_wait(loop_);
            pa_operation_unref(flush);
        }
        pa_threaded_mainloop_unlock(loop_);
    }

    // Drops the connection without waiting on the server.
    void close() override
    {
        if (loop_)
            pa_threaded_mainloop_stop(loop_);
        if (stream_)
            pa_stream_unref(stream_);
        if (context_) {
            pa_context_disconnect(context_);
            pa_context_unref(context_);
        }
        if (loop_)
            pa_threaded_mainloop_free(loop_);
        stream_ = nullptr;
        context_ = nullptr;
        loop_ = nullptr;
    }

private:
    // Called with the loop locked.
    bool connectStream(const pa_sample_spec& sampleFormat, const PcmFormat& format)
    {
        if (!waitUntilReady(context_, &pa_context_get_state, PA_CONTEXT_READY))
            return false;
        // The stream's name shows in the desktop's volume control.
        const Proplist media = properties({{PA_PROP_MEDIA_ROLE, "game"}});
        stream_ = pa_stream_new_with_proplist(context_, "Spielgeräusche", &sampleFormat, nullptr,
                                              media.get());
        if (!stream_)
            return false;
        pa_stream_set_state_callback(stream_, [](pa_stream*, void* self) { wake(self); }, this);
        pa_stream_set_write_callback(
            stream_, [](pa_stream*, std::size_t, void* self) { wake(self); }, this);
        // A small buffer: a cue starts as soon as one chunk is there, and a newer cue replaces it
        // within a chunk or two. Five chunks ride out a busy moment of the machine.
        const auto chunk = static_cast<uint32_t>(chunkBytes(format));
        const pa_buffer_attr buffer{.maxlength = static_cast<uint32_t>(-1),
                                    .tlength = 5 * chunk,
                                    .prebuf = chunk,
                                    .minreq = chunk,
                                    .fragsize = static_cast<uint32_t>(-1)};
        const auto flags = static_cast<pa_stream_flags_t>(
            PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE);
        return pa_stream_connect_playback(stream_, nullptr, &buffer, flags, nullptr, nullptr) >= 0
               && waitUntilReady(stream_, &pa_stream_get_state, PA_STREAM_READY);
    }

    // Waits for the server's answer; false once the connection has failed or ended.
    template <typename Object, typename State>
    bool waitUntilReady(Object* object, State (*stateOf)(const Object*), State ready)
    {
        for (;;) {
            const State state = stateOf(object);
            if (state == ready)
                return true;
            if (!alive())
                return false;
            pa_threaded_mainloop_wait(loop_);
        }
    }

    bool alive() const
    {
        return context_ && PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))
               && (!stream_ || PA_STREAM_IS_GOOD(pa_stream_get_state(stream_)));
    }

    bool fail()
    {
        close();
        return false;
    }

    // Every answer of the server wakes the waiting call, which then looks at what changed.
    static void wake(void* self)
    {
        pa_threaded_mainloop_signal(static_cast<PulseAudioOutput*>(self)->loop_, 0);
    }

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
};

} // namespace

extern "C" __attribute__((visibility("default"))) AudioOutput* parilo_create_audio_output()
{
    return new PulseAudioOutput;
}
