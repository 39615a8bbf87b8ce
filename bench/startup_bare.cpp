// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick: an empty Qt Widgets main window of the game's size, nothing else.
#include "FirstPaint.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto* client = new QWidget(&window);
    client->setFixedSize(794, 554);
    window.setCentralWidget(client);
    client->installEventFilter(new FirstPaintProbe(&window));
    window.show();
    return app.exec();
}
