// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pictures/OwnPictures.h"

class MainWindow;
class MessageBoxService;
class PictureStore;

// Puts the player's own pictures, once read, into the store and on the board, and tells the
// player in one message what could not be used and whether the game's faces fill up.
void putOwnPicturesOnBoard(const OwnPictures& own, PictureStore& store, MainWindow& window,
                           MessageBoxService& messages);
