// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

// The shape of PCM samples: 8-bit unsigned or 16-bit signed little-endian, interleaved.
struct PcmFormat {
    int bits = 16;
    int channels = 1;
    int rate = 44100;

    int frameBytes() const { return bits / 8 * channels; }
    bool operator==(const PcmFormat&) const = default;
};

// Cues are written in chunks of this length, so that a newer cue can cut the current one off
// between two chunks; an output keeps only a few chunks buffered for the same reason.
constexpr int chunkMilliseconds = 20;

inline std::size_t chunkBytes(const PcmFormat& format)
{
    const int frames = format.rate * chunkMilliseconds / 1000;
    return static_cast<std::size_t>((frames > 0 ? frames : 1) * format.frameBytes());
}

// Where the sound thread sends its samples: one stream to the audio system at a time. open(),
// write() and discard() may block for as long as the audio system takes, so only the sound thread
// calls them. Knows no Qt, so that the module holding the real output links the audio library
// alone.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Connects a stream of this format, closing any stream open before. False: no sound server
    // or device is there (now; a later call tries again).
    virtual bool open(const PcmFormat& format) = 0;
    // Queues whole chunks; blocks while the output's small buffer is full. A stream starts to
    // sound once it holds one chunk. False: the stream is lost and closed.
    virtual bool write(const char* data, std::size_t bytes) = 0;
    // Drops what is queued but not yet heard.
    virtual void discard() = 0;
    // Drops the stream at once, without a word to the server: the program's end may wait for it.
    virtual void close() = 0;
};

// The entry point of the sound module, looked up by name when the sound thread loads it.
using CreateAudioOutput = AudioOutput* (*)();
constexpr const char* createAudioOutputSymbol = "parilo_create_audio_output";
