// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What keeps a name from being accepted in the setup.
enum class NameFault {
    None,
    Empty,
    Space,
    // Only a single player's name is stored, in a TOP TEN file; such a file separates its fields
    // with "/" and holds one Windows-1252 byte per character on a single line.
    NotStorable,
};

// The checks of a name given for a game, in the order the player hears of them. A single player's
// name must also be one that a TOP TEN file can store.
NameFault nameFault(const QString& name, bool storedInTopTen);
