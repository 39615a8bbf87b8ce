// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QMainWindow;

// Starts the game and runs it until the farewell window closes; "--help", "--version" and wrong
// arguments are answered first, without a window, and without any display the program ends with a
// German message. The benchmarks pass a hook that sees the main window just
// before it is shown; the program passes none.
int runParilo(int argc, char* argv[], const std::function<void(QMainWindow&)>& beforeShow = {});
