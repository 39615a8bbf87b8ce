// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of a card click on the real main window, with the repaint it causes, and of a repaint
// of the whole board.
#include "MainWindowFixture.h"

#include <QPushButton>
#include <QtTest>

class BenchWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cardClickAndRepaint()
    {
        MainWindowFixture board;
        QVERIFY(QTest::qWaitForWindowExposed(&board.window));
        MainWindow& window = board.window;
        GameSetup setup;
        setup.level = &Level::hard();
        window.startGame(setup, true);
        // Two cards of different pairs: each round is a miss, shown and turned back.
        const Deal& deal = window.game().deal();
        int a = 0, b = 1;
        while (deal[static_cast<std::size_t>(b)] == deal[0])
            ++b;
        CardImage* first = board.card(a);
        CardImage* second = board.card(b);
        QBENCHMARK {
            window.game().turnCard(a);
            first->repaint();
            window.game().turnCard(b);
            second->repaint();
            window.game().turnMissBack();
            first->repaint();
            second->repaint();
        }
        QVERIFY(!board.turnBackButton()->isVisible());
    }

    void wholeBoardRepaint()
    {
        MainWindowFixture board;
        QVERIFY(QTest::qWaitForWindowExposed(&board.window));
        QBENCHMARK {
            board.window.centralWidget()->repaint();
        }
    }
};

QTEST_MAIN(BenchWindow)
#include "bench_window.moc"
