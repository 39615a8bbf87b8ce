// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/AppPaths.h"

class MessageBoxService;
class SoundPlayer;
class WebBrowser;
class DateSource;
class RandomSource;

// The services that the windows and the game need from the machine, handed down explicitly so
// that tests can replace each one with a double.
struct Platform {
    MessageBoxService& messages;
    SoundPlayer& sound;
    WebBrowser& browser;
    DateSource& date;
    RandomSource& random;
    AppPaths paths;
};
