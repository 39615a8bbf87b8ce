// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as it starts and ends: the real start-up with its pictures, fonts and services, then
// closing the main window, answering the farewell window and leaving the event loop.
#include "app/GameApp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>
#include <cstdio>

int main(int argc, char* argv[])
{
    bool picturesShown = false;
    bool farewellShown = false;
    bool farewellIconless = false; // the main window's icon is its own, not the application's
    const int exitCode = runParilo(argc, argv, [&](QMainWindow& window) {
        QTimer::singleShot(0, &window, [&] {
            const auto* card = window.findChild<QLabel*>(QStringLiteral("imgB_0"));
            const auto* sound = window.findChild<QLabel*>(QStringLiteral("imgTon"));
            picturesShown = card && !card->pixmap().isNull() && sound && !sound->pixmap().isNull();
            // Answers the farewell window once it is open; gives up after a while.
            auto* answer = new QTimer(qApp);
            const QDeadlineTimer deadline(5000);
            QObject::connect(answer, &QTimer::timeout, qApp, [&, answer, deadline] {
                QWidget* modal = QApplication::activeModalWidget();
                if (modal && modal->objectName() == QStringLiteral("farewellWindow")) {
                    farewellShown = true;
                    farewellIconless = modal->windowHandle()->icon().isNull()
                                       && !window.windowHandle()->icon().isNull();
                    answer->stop();
                    modal->findChild<QAbstractButton*>(QStringLiteral("byeButton"))->click();
                } else if (deadline.hasExpired()) {
                    answer->stop();
                    QCoreApplication::exit(2);
                }
            });
            answer->start(5);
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
