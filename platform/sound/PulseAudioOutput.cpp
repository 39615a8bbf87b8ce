// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound module: cues go to the PulseAudio server (or PipeWire's, which speaks the same
// protocol) through its simple, blocking API, which suits a thread that does nothing else.
#include "platform/AudioOutput.h"

#include <pulse/simple.h>

namespace {

class PulseAudioOutput final : public AudioOutput {
public:
    ~PulseAudioOutput() override { close(); }

    bool open(const PcmFormat& format) override
    {
        close();
        const pa_sample_spec spec{format.bits == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE,
                                  static_cast<uint32_t>(format.rate),
                                  static_cast<uint8_t>(format.channels)};
        if (!pa_sample_spec_valid(&spec))
            return false;
        // A small buffer: a cue starts as soon as one chunk is there, and a newer cue replaces it
        // within a chunk or two. Five chunks ride out a busy moment of the machine.
        const auto chunk = static_cast<uint32_t>(chunkBytes(format));
        const pa_buffer_attr buffer{.maxlength = static_cast<uint32_t>(-1),
                                    .tlength = 5 * chunk,
                                    .prebuf = chunk,
                                    .minreq = chunk,
                                    .fragsize = static_cast<uint32_t>(-1)};
        int error = 0;
        // The names show in the desktop's volume control.
        stream_ = pa_simple_new(nullptr, "Tamrik's Parilo", PA_STREAM_PLAYBACK, nullptr,
                                "Spielgeräusche", &spec, nullptr, &buffer, &error);
        return stream_ != nullptr;
    }

    bool write(const char* data, std::size_t bytes) override
    {
        int error = 0;
        if (stream_ && pa_simple_write(stream_, data, bytes, &error) == 0)
            return true;
        close();
        return false;
    }

    void discard() override
    {
        int error = 0;
        if (stream_)
            pa_simple_flush(stream_, &error);
    }

    // Drops the connection without waiting on the server.
    void close() override
    {
        if (stream_)
            pa_simple_free(stream_);
        stream_ = nullptr;
    }

private:
    pa_simple* stream_ = nullptr;
};

} // namespace

extern "C" __attribute__((visibility("default"))) AudioOutput* parilo_create_audio_output()
{
    return new PulseAudioOutput;
}
