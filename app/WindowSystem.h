// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <vector>

// The window system the game runs on, chosen before Qt loads its platform plugin.
//
// Wherever there is an X server (X11, or XWayland in a Wayland session) the game runs on it: the
// window manager then draws the frames by the game's hints and puts the windows where the game
// asks. On native Wayland Qt 6.4 draws its own title bars, every one with minimise, maximise and
// close buttons, and the compositor places the windows; the game uses it only without an X server.
// A platform named in QT_QPA_PLATFORM or with -platform always wins.
namespace windowsystem {

enum class Choice { AsNamed, X11, Wayland, None };

// From the program's arguments (before Qt has taken its own out) and the values of the variables
// QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY.
Choice choose(const QList<QByteArray>& arguments, const QByteArray& platformVariable,
              const QByteArray& display, const QByteArray& waylandDisplay);

// The same, from this process's own arguments and environment.
Choice chooseHere(int argc, char* argv[]);

// The one line on standard error when there is no display at all.
void reportNoDisplay();

// Names the platform the application runs on, for
// QT_LOGGING_RULES="parilo.windowsystem.debug=true".
void reportOpened();

// The program's arguments with the platform chosen added, kept as long as the application that
// is made with them lives.
class Arguments {
public:
    Arguments(int argc, char* argv[], Choice choice);
    int& count() { return count_; }
    char** values() { return values_.data(); }

private:
    int count_ = 0;
    std::vector<char*> values_;
};

// While it lives, a platform that cannot open its screen ends the program with one German line on
// standard error and exit code 1, where Qt would abort it with a core dump.
class ScreenFailureGuard {
public:
    ScreenFailureGuard();
    ~ScreenFailureGuard();
    ScreenFailureGuard(const ScreenFailureGuard&) = delete;
    ScreenFailureGuard& operator=(const ScreenFailureGuard&) = delete;
};

} // namespace windowsystem
