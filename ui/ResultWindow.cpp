// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ResultWindow.h"

#include "game/GameState.h"
#include "platform/SoundPlayer.h"
#include "ui/Style.h"

#include <QLabel>
#include <QPushButton>

namespace {
// A tally grows with its number but never shrinks below its designed box, so a small number
// stays centred under the name and a large one is never cut off.
void fitToText(QLabel* label)
{
    const QSize hint = label->sizeHint();
    label->resize(std::max(label->width(), hint.width()), std::max(label->height(), hint.height()));
}
} // namespace

ResultWindow::ResultWindow(const GameState& state, SoundPlayer& sound, const PictureStore& pictures,
                           QWidget* parent)
    : TiledDialog("frmSieger", QString(37, u' ') + u"Spielstand"_qs,
                  twipsRect(0, 0, 5820, 2220).size(), pictures, parent)
    , sound_(sound)
{
    // The OK button comes first so that it is first in the tab order and holds the focus.
    cmdOK = style::makeButton(this, "cmdOK", u"OK"_qs, twipsRect(2400, 1680, 735, 375),
                              style::verdana(9.75), style::buttonFace);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &ResultWindow::confirm);

    const QFont nameFont = style::msSansSerif(12);
    const QFont tallyFont = style::msSansSerif(24);
    const auto centred = Qt::AlignHCenter | Qt::AlignTop;
    for (auto [name, text, left, colour] :
         {std::tuple{"player1Name", state.playerName1, 360, style::player1Colour},
          std::tuple{"player2Name", state.playerName2, 3000, style::player2Colour}}) {
        QLabel* label =
            style::makeLabel(this, name, {}, twipsRect(left, 240, 2295, 375), nameFont, colour);
        label->setAlignment(centred);
        style::setFittedText(label, text, nameFont);
    }
    for (auto [name, wins, left, colour, player] :
         {std::tuple{"lblP1", state.winsPlayer1, 900, style::player1Colour, state.playerName1},
          std::tuple{"lblP2", state.winsPlayer2, 3600, style::player2Colour, state.playerName2}}) {
        QLabel* tally = style::makeLabel(this, name, QString::number(wins),
                                         twipsRect(left, 840, 870, 555), tallyFont, colour);
        tally->setAlignment(centred);
        tally->setAccessibleName(u"Siege von %1: %2"_qs.arg(player).arg(wins));
        fitToText(tally);
    }
    style::makeLabel(this, "foundCaption", u":"_qs, twipsRect(2640, 840, 135, 615), tallyFont);

    cmdOK->setFocus();
}

// The applause belongs to the award itself, so it sounds even with the cues switched off.
void ResultWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    sound_.play(u"applause"_qs);
}

void ResultWindow::confirm()
{
    accept();
}
