// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/TiledDialog.h"

struct GameState;
class PictureStore;
class QPushButton;
class WebBrowser;

// frmEnde: the last window of the program. Each of its three buttons closes it; the program ends
// when it has closed.
class FarewellWindow : public TiledDialog {
    Q_OBJECT
public:
    FarewellWindow(const GameState& state, WebBrowser& browser, const PictureStore& pictures,
                   QWidget* parent = nullptr);

    // The three lines of thanks, joined by the state's carriage return and line feed.
    static QString farewellText(const GameState& state);

private:
    void endProgram();
    void cmdInfo_Click();
    void cmdWWW_Click();

    WebBrowser& browser_;
    QPushButton* endButton = nullptr;
    QPushButton* cmdWWW = nullptr;
    QPushButton* cmdInfo = nullptr;
};
