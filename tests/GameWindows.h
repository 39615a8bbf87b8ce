// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ModalHelper.h"

#include "game/GameSetup.h"
#include "highscore/TopTenList.h"
#include "pictures/PictureStore.h"
#include "platform/doubles/PlatformDoubles.h"
#include "ui/AboutWindow.h"
#include "ui/FarewellWindow.h"
#include "ui/MainWindow.h"
#include "ui/ResultWindow.h"
#include "ui/SetupDialog.h"
#include "ui/TopTenWindow.h"

#include <QTemporaryDir>
#include <memory>

using namespace Qt::StringLiterals;

// Returns a setup with single cleared, which the result window is built over.
inline GameSetup twoPlayerSetup()
{
    GameSetup setup;
    setup.single = false;
    return setup;
}

// Every window of the game, built as the game builds it, over a main window.
struct GameWindows {
    // Members are built in declaration order, so dir exists before doubles takes its path, and
    // doubles before platform copies from it.
    GameWindows()
        : doubles(dir.path())
        , platform(doubles.platform())
        , main(platform, pictures)
    {
        // The main window is shown first, so every window made later has an owner on screen.
        main.show();
    }
    // Drops any watch a test left behind, so it cannot act in the next test.
    ~GameWindows() { cancelModalWatches(); }

    // "main", "setup", "topten", "result", "about" or "farewell"; null for the main window.
    std::unique_ptr<QWidget> make(const QString& name)
    {
        // Each window is parented to main, while the returned pointer owns it.
        if (name == u"setup")
            return std::make_unique<SetupDialog>(platform, pictures, &main);
        if (name == u"topten")
            return std::make_unique<TopTenWindow>(
                platform, pictures, hsc, dir.filePath(u"HSCLeicht.HSC"_s), QString(), &main);
        if (name == u"result")
            return std::make_unique<ResultWindow>(twoPlayers, Tally{}, pictures, &main);
        if (name == u"about")
            return std::make_unique<AboutWindow>(doubles.browser, pictures, &main);
        if (name == u"farewell")
            return std::make_unique<FarewellWindow>(doubles.browser, pictures, &main);
        // "main" and any unknown name both give null.
        return nullptr;
    }

    QTemporaryDir dir;
    TestPlatform doubles;
    Platform platform;
    PictureStore pictures;
    TopTenList hsc;
    // Initialized before main, since it is declared above it.
    GameSetup twoPlayers = twoPlayerSetup();
    MainWindow main;
};
