// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <span>

// What each card face shows, in German, for a screen reader. Face k is pair number k; the
// subject is the English word in the name of its picture file ("00-elephant.gif"), so that the
// table and the pictures can be checked against each other.
struct FaceName {
    const char* subject;
    QString name;
};

// The name of face k (0 to 41) in the game's own pictures; empty for any other number. The
// player's own pictures bring their own names, which the picture store holding them tells.
QString faceName(int face);
// The table itself, in face order.
std::span<const FaceName> faceNames();
