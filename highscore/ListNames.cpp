// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscore/ListNames.h"

#include "game/Level.h"

using namespace Qt::StringLiterals;

QString topTenFileName(const Level& level)
{
    // The level is recognised by its card count alone: a level whose count matches neither the
    // easy nor the hard level gets the medium file.
    if (level.cardCount == Level::easy().cardCount)
        return u"HSCLeicht.HSC"_s;
    if (level.cardCount == Level::hard().cardCount)
        return u"HSCSchwer.HSC"_s;
    return u"HSCBeides.HSC"_s;
}

QString topTenPath(const Level& level, const QString& folder)
{
    const QString fileName = topTenFileName(level);
    // Without a folder the result is a relative path, which listfile::lookAt reports as Unknown.
    return folder.isEmpty() ? fileName : folder + u'/' + fileName;
}
