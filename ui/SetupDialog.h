// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/TiledDialog.h"

#include <QColor>

#include "game/GameSetup.h"

#include <optional>

struct Platform;
class PictureStore;
class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Name und Schwierigkeitsgrad": one or two players, the level, the names and who moves first.
// Confirming hides it (its contents are kept for the next opening); cancelling closes it for good
// (the owner deletes it and the next opening builds it afresh).
class SetupDialog : public TiledDialog {
    Q_OBJECT
public:
    SetupDialog(Platform& platform, const PictureStore& pictures, QWidget* parent = nullptr);
    ~SetupDialog() override;

    // Opens the dialog modally over the setup of the latest start and returns the setup the player
    // confirmed, or nothing once cancelled. The single player's name box shows the latest single
    // player's name; what the chosen mode does not ask for is kept from the latest setup.
    std::optional<GameSetup> ask(const GameSetup& latest);
    // The setup that the dialog's choice completes; ask() sets it for its showing.
    void setLatestSetup(const GameSetup& latest) { latest_ = latest; }
    // What the dialog shows now, over the latest setup.
    GameSetup choice() const;

    // True once cancel was used: the owner deletes the dialog after ask() returns.
    bool wasCancelled() const { return cancelled_; }

    // What the buttons and options do; public so that tests can run them as a click would.
    void chooseSingle();
    void chooseTwoPlayers();
    void chooseLevel(QRadioButton* option);
    void showPlayer1Name();
    void showPlayer2Name();
    void confirm();
    void cancel();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    const Level& selectedLevel() const;
    // Shows a refusal of the confirmation and puts the focus on the control at fault (if any).
    void refuse(const QString& text, const QString& title, QWidget* fix);
    // The checks of one name box; false after a refusal.
    bool nameAcceptable(QLineEdit* box, bool storedInTopTen);

    Platform& platform_;
    GameSetup latest_;
    bool cancelled_ = false;
    QColor highlightColour_;
    QColor plainColour_;

    QPushButton* singleButton = nullptr;
    QPushButton* twoPlayerButton = nullptr;
    QButtonGroup* modeGroup = nullptr;
    QGroupBox* levelBox = nullptr;
    QRadioButton* easyOption = nullptr;
    QRadioButton* mediumOption = nullptr;
    QRadioButton* hardOption = nullptr;
    QButtonGroup* levelGroup = nullptr;
    QGroupBox* singlePanel = nullptr;
    QLineEdit* nameBox = nullptr;
    QGroupBox* twoPlayerPanel = nullptr;
    QLineEdit* name1Box = nullptr;
    QLineEdit* name2Box = nullptr;
    QRadioButton* starter1Option = nullptr;
    QRadioButton* starter2Option = nullptr;
    QButtonGroup* starterGroup = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};
