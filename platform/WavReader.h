// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/AudioOutput.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The samples of one cue, ready for an AudioOutput.
struct PcmCue {
    PcmFormat format;
    QByteArray samples;
};

// Cue files larger than this are refused unread: a cue lasts seconds, not minutes.
constexpr qint64 maxWavFileBytes = 4 * 1024 * 1024;

// Reads a RIFF/WAVE file of uncompressed PCM: 8 or 16 bits, one or two channels, any rate.
// Anything else, a truncated or oversized file, and anything but a regular file (a FIFO, a
// device, a folder) is refused; opening never blocks.
std::optional<PcmCue> readWavFile(const QString& path);
std::optional<PcmCue> parseWav(QByteArray bytes);
