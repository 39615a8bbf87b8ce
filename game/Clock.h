// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>

struct GameState;

// The game clock counts ticks of 100 ms. Its text is mm:ss:t; the display stops at 59:59:9 while
// the count goes on.
constexpr std::int32_t clockLastShownTick = 35999;
inline const QString clockStartText = u"00:00:00"_qs; // written by a start, before the first tick

QString timeText(std::int32_t ticks);

// One tick of clockTimer: counts it and rewrites elapsedText while the display can still show the
// time. Returns true when elapsedText changed. The count never overflows.
bool tickClock(GameState& state);
