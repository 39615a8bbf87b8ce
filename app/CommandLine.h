// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

// The program's name, version and desktop identity, and its options. The game takes no
// arguments; "--help" and "--version" answer in German, and anything else it does not know is
// refused, before any window or screen connection is made.
namespace commandline {

// What the options ask of the game; without any, the game as designed.
struct Options {
    QString pictureFolder;            // --bilder ORDNER: the player's own pictures
    bool choosePictureFolder = false; // --bilder-waehlen: ask for that folder first
    double zoom = 1.0;                // --zoom FAKTOR: every window drawn larger
};

// The smallest and largest factor --zoom takes.
inline constexpr double minZoom = 1.0;
inline constexpr double maxZoom = 4.0;
// A zoom factor as a player writes it, "2", "1.5" or "1,5"; nothing outside minZoom to maxZoom.
std::optional<double> parseZoom(const QString& text);

// Name, version, organisation and desktop entry; works before the application object exists.
void setIdentity();

// Answers --help and --version, and refuses an unknown option or a stray argument with a German
// message and exit code 1; needs no screen. Returns the exit code when the program is to end,
// nothing when the game is to start, with `options` filled in. Qt's own options (-platform,
// -style …) pass, for Qt.
std::optional<int> answerArguments(int argc, char* argv[], Options& options);

// The text of --version: version, licence and the credits of the pictures and fonts.
QString versionText();

} // namespace commandline
