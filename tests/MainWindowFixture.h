// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameCards.h"
#include "ModalHelper.h"

#include "game/Dealing.h"
#include "pictures/PictureStore.h"
#include "platform/doubles/PlatformDoubles.h"
#include "ui/Board.h"
#include "ui/CardImage.h"
#include "ui/MainWindow.h"
#include "ui/SoundSwitch.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The main window on screen with a double of every platform service, a fixed deal and a folder
// of its own for the TOP TEN files. Ending the program only sets `ended`.
struct MainWindowFixture {
    MainWindowFixture()
        : doubles(dir.path(), 11)
        , platform(doubles.platform())
        , window(platform, pictures)
    {
        window.setEndAction([this] { ended = true; });
        window.show();
        makeActive(&window);
    }
    ~MainWindowFixture() { cancelModalWatches(); }

    std::pair<int, int> cardsOf(int pair) const { return ::cardsOf(window.game(), pair); }

    void click(int card) { QTest::mouseClick(this->card(card), Qt::LeftButton); }

    // The window's controls, found by their object names.
    Board& board() const { return *control<Board>("board"); }
    CardImage* card(int index) const { return board().card(index); }
    SoundSwitch* soundSwitch() const { return control<SoundSwitch>("soundSwitch"); }
    QLabel* welcome() const { return control<QLabel>("welcome"); }
    QWidget* singlePanel() const { return control<QWidget>("singlePanel"); }
    QWidget* twoPlayerPanel() const { return control<QWidget>("twoPlayerPanel"); }
    QPushButton* startButton() const { return control<QPushButton>("startButton"); }
    QPushButton* turnBackButton() const { return control<QPushButton>("turnBackButton"); }
    QPushButton* endButton() const { return control<QPushButton>("endButton"); }
    QLabel* singleMoves() const { return control<QLabel>("singleMoves"); }
    QLabel* singleFound() const { return control<QLabel>("singleFound"); }
    QLabel* singleTime() const { return control<QLabel>("singleTime"); }
    QLabel* smiley1() const { return control<QLabel>("smiley1"); }
    QLabel* smiley2() const { return control<QLabel>("smiley2"); }
    QLabel* player1Name() const { return control<QLabel>("player1Name"); }
    QLabel* player2Name() const { return control<QLabel>("player2Name"); }
    QLabel* player1Moves() const { return control<QLabel>("player1Moves"); }
    QLabel* player2Moves() const { return control<QLabel>("player2Moves"); }
    QLabel* player1Found() const { return control<QLabel>("player1Found"); }
    QLabel* player2Found() const { return control<QLabel>("player2Found"); }
    QTimer* clockTimer() const
    {
        auto* timer = window.findChild<QTimer*>(u"clockTimer"_s, Qt::FindDirectChildrenOnly);
        if (!timer)
            qFatal("no clock timer");
        return timer;
    }

    // A control of the board area, not of a window opened over it.
    template <typename T> T* control(const char* name) const
    {
        return child<T>(window.centralWidget(), QString::fromUtf8(name));
    }

    QTemporaryDir dir;
    TestPlatform doubles;
    Platform platform;
    PictureStore pictures;
    MainWindow window;
    bool ended = false;
};
