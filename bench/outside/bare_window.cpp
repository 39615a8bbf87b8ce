// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick seen from outside: an empty Qt Widgets main window of the game's size that stays
// open like the game, so that the watcher times both the same way.
#include <QApplication>
#include <QMainWindow>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(u"Empty QMainWindow"_s);
    window.resize(794, 554);
    window.show();
    return app.exec();
}
