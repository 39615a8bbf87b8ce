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

// True when a single player's name can be stored in a TOP TEN file: it holds no "/" (the field
// separator), no control character (a line end would break the one-line file), no surrogate (half
// of a character cut off, or a character beyond the basic plane) and only characters that
// Windows-1252 can store. The records refuse any other name.
bool isStorableName(const QString& name);

// The checks of a name given for a game, in the order the player hears of them. A single player's
// name must also be one that a TOP TEN file can store.
NameFault nameFault(const QString& name, bool storedInTopTen);
