// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game exactly as it starts, driven into a single player's game through its own controls: it
// presses START, fills in the setup dialog and confirms. Once the clock runs it prints "running"
// and plays on by itself no further, so that a watcher outside can read its CPU time from /proc;
// on the same line follow the screen positions of the cards in play ("x,y"), for a watcher that
// clicks them.
// With the argument "mosaic" it stays on the start-up mosaic and prints "idle" instead.
#include "app/GameApp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <string>

using namespace Qt::StringLiterals;

namespace {

template <typename T> T* child(QWidget* parent, const char* name)
{
    T* found = parent->findChild<T*>(QString::fromUtf8(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

void report(const char* what)
{
    std::printf("%s\n", what);
    std::fflush(stdout);
}

// Answers the setup dialog as a player would, as soon as it is open.
void answerSetup()
{
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        child<QAbstractButton>(dialog, "singleButton")->click();
        child<QAbstractButton>(dialog, "easyOption")->click();
        child<QLineEdit>(dialog, "nameBox")->setText(u"Bench"_s);
        child<QAbstractButton>(dialog, "okButton")->click();
    });
    poll->start();
}

} // namespace

int main(int argc, char* argv[])
{
    const bool mosaic = argc > 1 && std::strcmp(argv[1], "mosaic") == 0;
    int qtArgc = 1;
    return runParilo(qtArgc, argv, [mosaic](QMainWindow& window) {
        QTimer::singleShot(500, &window, [&window, mosaic] {
            if (mosaic) {
                report("idle");
                return;
            }
            answerSetup();
            child<QAbstractButton>(&window, "startButton")
                ->click(); // returns once the dialog closed
            // The screen positions of the cards in play, for a watcher that clicks them.
            QByteArray cards = "running";
            for (int i = 0; i < 84; ++i) {
                const auto* card = child<QWidget>(&window, ("card" + std::to_string(i)).c_str());
                if (!card->isVisible())
                    continue;
                const QPoint centre = card->mapToGlobal(card->rect().center());
                cards +=
                    ' ' + QByteArray::number(centre.x()) + ',' + QByteArray::number(centre.y());
            }
            report(cards.constData());
        });
    });
}
