// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Clock.h"

#include <limits>

using namespace Qt::StringLiterals;

const QString clockStartText = u"00:00:00"_s;

QString timeText(std::int32_t ticks)
{
    const std::int32_t seconds = ticks / 10;
    const std::int32_t tenths = ticks % 10;
    return u"%1:%2:%3"_s.arg(seconds / 60, 2, 10, QChar(u'0'))
        .arg(seconds % 60, 2, 10, QChar(u'0'))
        .arg(tenths);
}

void GameClock::reset()
{
    resumeAt(0, clockStartText);
}

void GameClock::resumeAt(std::int32_t ticks, const QString& text)
{
    ticks_ = ticks;
    text_ = text;
}

bool GameClock::tick()
{
    // Past 59:59:9 nothing is shown any more; the count stops at its maximum instead of wrapping.
    if (ticks_ < std::numeric_limits<std::int32_t>::max())
        ++ticks_;
    if (ticks_ > clockLastShownTick)
        return false;
    text_ = timeText(ticks_);
    return true;
}
