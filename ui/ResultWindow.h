// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/TiledDialog.h"

struct GameState;
class PictureStore;
class QLabel;
class QPushButton;
class SoundPlayer;

// frmSieger: the running tally of a two-player series, player 1 left in red, player 2 right in
// blue. Built afresh for every award (after applyAward) and closed by its OK button. It names no
// winner: the tallies show who was credited.
class ResultWindow : public TiledDialog {
    Q_OBJECT
public:
    ResultWindow(const GameState& state, SoundPlayer& sound, const PictureStore& pictures,
                 QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void confirm();

    SoundPlayer& sound_;
    QPushButton* cmdOK = nullptr;
};
