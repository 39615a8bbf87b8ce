// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/PlayerName.h"

#include "highscore/TopTenList.h"

NameFault nameFault(const QString& name, bool storedInTopTen)
{
    if (name.isEmpty())
        return NameFault::Empty;
    if (name.contains(u' '))
        return NameFault::Space;
    if (storedInTopTen && !isStorableName(name))
        return NameFault::NotStorable;
    return NameFault::None;
}
