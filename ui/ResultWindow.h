// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/TiledDialog.h"

struct GameSetup;
struct Tally;
class PictureStore;
class QPushButton;

// The running tally of a two-player series, player 1 left in red, player 2 right in blue. Built
// afresh for every award and closed by its OK button. It names no winner: the tallies show who
// was credited.
class ResultWindow : public TiledDialog {
    Q_OBJECT
public:
    ResultWindow(const GameSetup& setup, const Tally& tally, const PictureStore& pictures,
                 QWidget* parent = nullptr);

private:
    QPushButton* okButton_ = nullptr;
};
