// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

// The program's name, version and desktop identity, and its two options. The game takes no
// arguments; "--help" and "--version" answer in German, and anything else it does not know is
// refused, before any window or screen connection is made.
namespace commandline {

// Name, version, organisation and desktop entry; works before the application object exists.
void setIdentity();

// Answers --help and --version, and refuses an unknown option or a stray argument with a German
// message and exit code 1; needs no screen. Returns the exit code when the program is to end,
// nothing when the game is to start. Qt's own options (-platform, -style …) pass, for Qt.
std::optional<int> answerArguments(int argc, char* argv[]);

// The text of --version: version, licence and the credits of the pictures and fonts.
QString versionText();

} // namespace commandline
