// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameCards.h"
#include "ModalHelper.h"

#include "game/Dealing.h"
#include "pictures/PictureStore.h"
#include "platform/doubles/PlatformDoubles.h"
#include "ui/CardImage.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QTemporaryDir>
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

    void click(int card)
    {
        QTest::mouseClick(window.cards[static_cast<std::size_t>(card)], Qt::LeftButton);
    }

    QTemporaryDir dir;
    TestPlatform doubles;
    Platform platform;
    PictureStore pictures;
    MainWindow window;
    bool ended = false;
};
