// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

struct Level;

// The TOP TEN file of each level: HSCLeicht.HSC, HSCBeides.HSC and HSCSchwer.HSC for easy, medium
// and hard. Players know the files by these names, so they never change.
QString topTenFileName(const Level& level);

// Full path of the level's TOP TEN file in the given folder. Without a folder (no home folder is
// known) the bare file name, which the TOP TEN files refuse: never a file in "/".
QString topTenPath(const Level& level, const QString& folder);
