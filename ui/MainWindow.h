// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Game.h"
#include "platform/SwitchableSound.h"
#include "ui/SetupDialog.h"
#include "ui/SoundSwitch.h"
#include "ui/TopTenWindow.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>

struct GameState;
struct GameSetup;
struct Level;
struct Platform;
class PictureStore;
class CardImage;
class KeyboardBoard;
class QAction;
class QLabel;
class QPushButton;
class QTimer;
class WindowPlacement;

// frmSondrel, the game board: 84 card places, the counters of one or two players, the sound switch
// and the buttons. It shows what the game model says and opens the other windows.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(GameState& state, Platform& platform, const PictureStore& pictures,
               QWidget* parent = nullptr);
    // Builds only the frame, in its final size, with the menu and the board area hidden. The
    // caller shows it and then calls buildContent() before the event loop paints: the window
    // appears on the screen while its controls are made, and is painted whole the first time.
    struct FrameFirst {};
    MainWindow(GameState& state, Platform& platform, const PictureStore& pictures, FrameFirst);
    void buildContent();
    ~MainWindow() override;

    // What happens once the farewell window has closed; quits the application unless replaced.
    void setEndAction(std::function<void()> action) { endAction_ = std::move(action); }

    Game& game() { return game_; }
    const Game& game() const { return game_; }
    SetupDialog* frmName() const { return frmName_; }

    // Handlers, named after their controls; tests may call them directly.
    void cmdStart_Click();
    // Deals a game of the setup; a new series clears a two-player tally.
    void startGame(const GameSetup& setup, bool newSeries);
    void cmdEnde_Click();
    void imgB_Click(int index);
    void cmdUmdreh_Click();
    void imgTon_Click();
    void tmrZeit_Timer();
    void mnuName_Click();
    void showTopTen(const Level& level);
    void mnuHilfe_Click();
    void mnuAbout_Click();
    void Siegerehrung();

    // Shows the pictures of the store again, once a store built empty has received them.
    void showPictures();

    std::array<CardImage*, boardSize> imgB{};
    KeyboardBoard* keyboardBoard = nullptr; // holds the cards; keyboard play
    SoundSwitch* imgTon = nullptr;
    QLabel* lblStart = nullptr;
    QWidget* fraEinzel = nullptr;
    QWidget* fraDoppel = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdUmdreh = nullptr;
    QPushButton* cmdEnde = nullptr;
    QLabel* lblZüge = nullptr;
    QLabel* lblGefunden = nullptr;
    QLabel* lblZeit = nullptr;
    QLabel* picS1 = nullptr;
    QLabel* picS2 = nullptr;
    QLabel* lblName1 = nullptr;
    QLabel* lblName2 = nullptr;
    QLabel* lblZüge1 = nullptr;
    QLabel* lblZüge2 = nullptr;
    QLabel* lblGef1 = nullptr;
    QLabel* lblGef2 = nullptr;
    QTimer* tmrZeit = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildBoard(QWidget* client);
    void buildSinglePanel(QWidget* client);
    void buildTwoPlayerPanel(QWidget* client);
    void buildButtons(QWidget* client);
    MainWindow(GameState& state, Platform& platform, const PictureStore& pictures, QWidget* parent,
               FrameFirst);
    void buildMenu();
    void Form_Load();

    void showCard(int index);
    void showBoard();
    void showCounters();
    void showClock();
    void showSmileys();
    void showIcons();
    void showSoundSwitch();
    void endProgram();

    GameState& state_;
    Platform& platform_;
    const PictureStore& pictures_;
    SwitchableSound cues_; // the cues behind the loudspeaker switch
    Game game_;
    TopTenLists topTen_;
    QPointer<SetupDialog> frmName_;
    std::function<void()> endAction_;
    WindowPlacement* placement_;
    bool ending_ = false;
};
