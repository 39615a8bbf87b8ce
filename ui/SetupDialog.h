// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/TiledDialog.h"

#include <QColor>

struct GameState;
struct Platform;
struct Level;
class PictureStore;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// setupDialog, "Name und Schwierigkeitsgrad": mode, level, names and who moves first. The dialog
// writes its choices straight into the game state; confirming hides it (its contents are kept for
// the next opening), cancelling sets setupCancelled and closes it for good (the owner deletes it
// and the next opening builds it afresh).
class SetupDialog : public TiledDialog {
    Q_OBJECT
public:
    // welcome is the main window's welcome text, which a confirmation hides.
    SetupDialog(GameState& state, Platform& platform, const PictureStore& pictures,
                QLabel* welcome, QWidget* parent = nullptr);
    ~SetupDialog() override;

    // The level options by program, for the TOP TEN menu: "L", "S", or "" for Mittel.
    QString selectedLevelLetter() const;
    // Selects the level option of the letter ("L", "S", anything else: Mittel) as a click would.
    void selectLevelByProgram(const QString& letter);

    // True once cancel was used: the owner deletes the dialog after exec() returns.
    bool wasCancelled() const { return cancelled_; }

    // Event handlers, connected by pointer; public so that the owner and tests can run them as
    // the events would.
    void rememberLevelColours();
    void chooseSingle();
    void chooseTwoPlayers();
    void chooseEasy();
    void chooseMedium();
    void chooseHard();
    void choosePlayer1Starts();
    void choosePlayer2Starts();
    void nameKeyPressed(int keyAscii);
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
    void chooseLevel(QRadioButton* option, const Level& level);
    void writeLevel(const Level& level);
    const Level& selectedLevel() const;
    // Shows a refusal of the confirmation and leaves the focus in the box at fault (if any).
    void refuse(const QString& text, const QString& title, QLineEdit* box);
    // The empty and space checks of one name box; false after a refusal.
    bool nameAcceptable(QLineEdit* box);

    GameState& state_;
    Platform& platform_;
    QLabel* lblStart_;
    bool cancelled_ = false;
    QColor highlightColour;
    QColor plainColour;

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
