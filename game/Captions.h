// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

struct GameSetup;

extern const QString gameTitle;

// The main window's caption for the game being started, built from the names and the level.
QString gameCaption(const GameSetup& setup);
// The welcome text shown over the start-up mosaic.
QString welcomeText();
