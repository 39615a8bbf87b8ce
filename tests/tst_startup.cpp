// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as it starts and ends: the real start-up with its pictures, fonts and services, then
// closing the main window, answering the farewell window and leaving the event loop.
#include "ModalHelper.h"

#include "app/GameApp.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMainWindow>
#include <QWindow>
#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    bool picturesShown = false;
    bool farewellShown = false;
    bool farewellIconless = false; // the main window's icon is its own, not the application's
    const int exitCode = runParilo(argc, argv, [&](QMainWindow& window) {
        QTimer::singleShot(0, &window, [&] {
            const auto* card = window.findChild<QLabel*>(u"card0"_s);
            const auto* sound = window.findChild<QLabel*>(u"soundSwitch"_s);
            picturesShown = card && !card->pixmap().isNull() && sound && !sound->pixmap().isNull();
            // Answers the farewell window once it is open.
            whenModal([&](QWidget* modal) {
                farewellShown = modal->objectName() == u"farewellWindow"_s;
                farewellIconless = modal->windowHandle()->icon().isNull()
                                   && !window.windowHandle()->icon().isNull();
                if (auto* bye = modal->findChild<QAbstractButton*>(u"byeButton"_s))
                    bye->click();
            });
            window.close();
        });
    });
    const bool passed = exitCode == 0 && picturesShown && farewellShown && farewellIconless;
    std::printf("start-up: exit code %d, pictures %s, farewell %s, %s\n%d passed, %d failed\n",
                exitCode, picturesShown ? "shown" : "missing", farewellShown ? "shown" : "missing",
                farewellIconless ? "without icon" : "with the application's icon", passed ? 1 : 0,
                passed ? 0 : 1);
    return passed ? 0 : 1;
}
