// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <chrono>
#include <cstdint>

// The game clock counts ticks of clockTick, tenths of a second. Its text is mm:ss:t; the display
// stops at 59:59:9 while the count goes on.
inline constexpr std::chrono::milliseconds clockTick{100};
constexpr std::int32_t clockLastShownTick = 35999;
extern const QString clockStartText; // "00:00:00", shown from a start until the first tick

QString timeText(std::int32_t ticks);

class GameClock {
public:
    // Back to the start: no tick counted, the start text shown.
    void reset();
    // Counts one tick and rewrites the text while the display can still show the time. Returns
    // true when the text changed. The count never overflows.
    bool tick();

    std::int32_t ticks() const { return ticks_; }
    const QString& text() const { return text_; }

    // Continues from a given count and text, as a long game would have left them.
    void resumeAt(std::int32_t ticks, const QString& text);

private:
    std::int32_t ticks_ = 0;
    QString text_ = clockStartText;
};
