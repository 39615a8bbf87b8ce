// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of a card click on the real main window, with the repaint it causes, and of a repaint
// of the whole board.
#include "MainWindowFixture.h"

#include <QPushButton>
#include <QtTest>

class BenchWindow : public QObject {
    Q_OBJECT
private slots:
    void cardClickAndRepaint()
    {
        MainWindowFixture board;
        QVERIFY(QTest::qWaitForWindowExposed(&board.window));
        GameState& state = board.state;
        MainWindow& window = board.window;
        state.singleMode = true;
        state.cardCount = 84;
        state.setupWanted = false;
        window.start();
        // Two cards of different pairs: each round is a miss, shown and turned back.
        int a = 0, b = 1;
        while (state.slotPair[static_cast<std::size_t>(b)] == state.slotPair[0])
            ++b;
        CardImage* first = window.cards[static_cast<std::size_t>(a)];
        CardImage* second = window.cards[static_cast<std::size_t>(b)];
        QBENCHMARK {
            window.turnCard(a);
            first->repaint();
            window.turnCard(b);
            second->repaint();
            window.turnMissBack();
            first->repaint();
            second->repaint();
        }
        QVERIFY(!window.turnBackButton->isVisible());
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
