// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ResultWindow.h"

#include "game/Award.h"
#include "game/GameSetup.h"
#include "ui/Style.h"
#include "ui/texts/SpokenTexts.h"
#include "ui/texts/WindowTexts.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
// A tally grows with its number but never shrinks below its designed box, so a small number
// stays centred under the name and a large one is never cut off.
void fitToText(QLabel* label)
{
    const QSize hint = label->sizeHint();
    label->resize(std::max(label->width(), hint.width()), std::max(label->height(), hint.height()));
}
} // namespace

ResultWindow::ResultWindow(const GameSetup& setup, const Tally& tally, const PictureStore& pictures,
                           QWidget* parent)
    : TiledDialog("resultWindow", QString(37, u' ') + texts::resultCaption(),
                  twipsRect(0, 0, 5820, 2220).size(), pictures, parent)
{
    // The OK button comes first so that it is first in the tab order and holds the focus.
    okButton_ =
        style::makeButton(this, "okButton", texts::okButton(), twipsRect(2400, 1680, 735, 375),
                          style::verdana(9.75), style::buttonFace);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    const QFont nameFont = style::msSansSerif(12);
    const QFont tallyFont = style::msSansSerif(24);
    const auto centred = Qt::AlignHCenter | Qt::AlignTop;
    for (auto [name, text, left, colour] :
         {std::tuple{"player1Name", setup.player1Name, 360, style::player1Colour},
          std::tuple{"player2Name", setup.player2Name, 3000, style::player2Colour}}) {
        QLabel* label =
            style::makeLabel(this, name, {}, twipsRect(left, 240, 2295, 375), nameFont, colour);
        label->setAlignment(centred);
        style::setFittedText(label, text, nameFont);
    }
    for (auto [name, wins, left, colour, player] :
         {std::tuple{"player1Wins", tally.player1, 900, style::player1Colour, setup.player1Name},
          std::tuple{"player2Wins", tally.player2, 3600, style::player2Colour,
                     setup.player2Name}}) {
        QLabel* count = style::makeLabel(this, name, QString::number(wins),
                                         twipsRect(left, 840, 870, 555), tallyFont, colour);
        count->setAlignment(centred);
        count->setAccessibleName(texts::winsOf(player, wins));
        fitToText(count);
    }
    style::makeLabel(this, "colon", u":"_s, twipsRect(2640, 840, 135, 615), tallyFont);

    okButton_->setFocus();
}
