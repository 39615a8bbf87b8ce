// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of a card click on the real main window, with the repaint it causes, and of a repaint
// of the whole board.
#include "game/Dealing.h"
#include "game/GameState.h"
#include "pictures/PictureStore.h"
#include "platform/doubles/PlatformDoubles.h"
#include "ui/CardImage.h"
#include "ui/MainWindow.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The main window on screen with its doubles.
struct Board {
    Board()
        : doubles(dir.path())
        , platform(doubles.platform())
        , window(state, platform, pictures)
    {
        window.show();
    }
    QTemporaryDir dir;
    TestPlatform doubles;
    Platform platform;
    PictureStore pictures;
    GameState state;
    MainWindow window;
};
} // namespace

class BenchWindow : public QObject {
    Q_OBJECT
private slots:
    void cardClickAndRepaint()
    {
        Board board;
        QVERIFY(QTest::qWaitForWindowExposed(&board.window));
        GameState& state = board.state;
        MainWindow& window = board.window;
        state.singleMode = true;
        state.cardCount = 84;
        state.setupWanted = false;
        window.cmdStart_Click();
        // Two cards of different pairs: each round is a miss, shown and turned back.
        int a = 0, b = 1;
        while (state.slotPair[static_cast<std::size_t>(b)] == state.slotPair[0])
            ++b;
        CardImage* first = window.imgB[static_cast<std::size_t>(a)];
        CardImage* second = window.imgB[static_cast<std::size_t>(b)];
        QBENCHMARK {
            window.imgB_Click(a);
            first->repaint();
            window.imgB_Click(b);
            second->repaint();
            window.cmdUmdreh_Click();
            first->repaint();
            second->repaint();
        }
        QVERIFY(!window.cmdUmdreh->isVisible());
    }

    void wholeBoardRepaint()
    {
        Board board;
        QVERIFY(QTest::qWaitForWindowExposed(&board.window));
        QBENCHMARK {
            board.window.centralWidget()->repaint();
        }
    }
};

QTEST_MAIN(BenchWindow)
#include "bench_window.moc"
