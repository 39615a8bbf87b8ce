// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game exactly as it starts, stopped right after the main window's first paint. The probe is
// the last event filter installed, so it sees the paint first and records the moment before the
// work that the game leaves until after its first paint (loading the sound module).
#include "FirstPaint.h"
#include "app/GameApp.h"

#include <QMainWindow>

int main(int argc, char* argv[])
{
    return runParilo(argc, argv, [](QMainWindow& window) {
        window.centralWidget()->installEventFilter(new FirstPaintProbe(&window));
    });
}
