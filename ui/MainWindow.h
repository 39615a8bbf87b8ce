// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Game.h"
#include "platform/SwitchableSound.h"
#include "ui/SetupDialog.h"
#include "ui/SoundSwitch.h"
#include "ui/TopTenRecords.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>

struct Level;
struct Platform;
class PictureStore;
class Board;
class QAction;
class QLabel;
class QPushButton;
class QTimer;
class WindowPlacement;

// mainWindow: the board, the counters of one or two players, the sound switch and the buttons. It
// shows what the game model says and opens the other windows. Tests find its controls by their
// object names.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Platform& platform, const PictureStore& pictures, QWidget* parent = nullptr);
    // Builds only the frame, in its final size, with the menu and the board area hidden. The
    // caller shows it and then calls buildContent() before the event loop paints: the window
    // appears on the screen while its controls are made, and is painted whole the first time.
    struct FrameFirst {};
    MainWindow(Platform& platform, const PictureStore& pictures, FrameFirst);
    void buildContent();
    ~MainWindow() override;

    // What happens once the farewell window has closed; quits the application unless replaced.
    void setEndAction(std::function<void()> action) { endAction_ = std::move(action); }

    Game& game() { return game_; }
    const Game& game() const { return game_; }
    SetupDialog* setupDialog() const { return setupDialog_; }
    // The setup of the latest start, and whether the next start asks for a new one first.
    const GameSetup& latestSetup() const { return setup_; }
    bool setupWanted() const { return setupWanted_; }

    // What the buttons and menu entries do; tests may call them directly. The cards, the turn-back
    // button and the clock's timer go to the game itself.
    void start();
    // Deals a game of the setup; a new series clears a two-player tally.
    void startGame(const GameSetup& setup, bool newSeries);
    void endProgram();
    void toggleSound();
    void openSetup();
    void showTopTen(const Level& level);
    void showHelp();
    void showAbout();
    // The two-player result; news is told first to a screen reader, as the window opens.
    void showResult(const QString& news = {});

    // Shows the pictures of the store again, once a store built empty has received them.
    void showPictures();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildBoard(QWidget* client);
    void buildSinglePanel(QWidget* client);
    void buildTwoPlayerPanel(QWidget* client);
    void buildButtons(QWidget* client);
    MainWindow(Platform& platform, const PictureStore& pictures, QWidget* parent, FrameFirst);
    void buildMenu();
    void showStartupMosaic();

    void showCounters();
    void showClock();
    void showSmileys();
    void showIcons();
    void showSoundSwitch();
    void namePlayers();

    Platform& platform_;
    const PictureStore& pictures_;
    SwitchableSound cues_; // the cues behind the loudspeaker switch
    Game game_;
    TopTenRecords topTen_;
    GameSetup setup_;         // of the latest start
    bool setupWanted_ = true; // the next start asks for a setup first
    QPointer<SetupDialog> setupDialog_;
    std::function<void()> endAction_;
    WindowPlacement* placement_;
    bool ending_ = false;
    bool gameStarted_ = false; // the welcome is read with START until then

    Board* board_ = nullptr;
    SoundSwitch* soundSwitch_ = nullptr;
    QWidget* statusBar_ = nullptr;
    QLabel* welcome_ = nullptr;
    QWidget* singlePanel_ = nullptr;
    QWidget* twoPlayerPanel_ = nullptr;
    QPushButton* startButton_ = nullptr;
    QPushButton* turnBackButton_ = nullptr;
    QPushButton* endButton_ = nullptr;
    QLabel* singleMoves_ = nullptr;
    QLabel* singleFound_ = nullptr;
    QLabel* singleTime_ = nullptr;
    QLabel* smiley1_ = nullptr;
    QLabel* smiley2_ = nullptr;
    QLabel* player1Name_ = nullptr;
    QLabel* player2Name_ = nullptr;
    QLabel* player1Moves_ = nullptr;
    QLabel* player2Moves_ = nullptr;
    QLabel* player1Found_ = nullptr;
    QLabel* player2Found_ = nullptr;
    QTimer* clockTimer_ = nullptr;
};
