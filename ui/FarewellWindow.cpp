// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FarewellWindow.h"

#include "game/GameState.h"
#include "platform/WebBrowser.h"
#include "ui/Style.h"
#include "ui/WebPages.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QColor textColour{192, 64, 0};

} // namespace

QString FarewellWindow::farewellText(const GameState& state)
{
    const QString lineBreak = state.crText + state.lfText;
    return u" Ich hoffe, dass Sie viel Spaß mit"_qs + lineBreak + u"Tamrik's Parilo"_qs + lineBreak
           + u"hatten."_qs;
}

FarewellWindow::FarewellWindow(const GameState& state, WebBrowser& browser,
                               const PictureStore& pictures, QWidget* parent)
    : TiledDialog("frmEnde", QString(41, u' ') + u"Tamrik's Parilo"_qs,
                  twipsRect(0, 0, 6240, 6315).size(), pictures, parent)
    , browser_(browser)
{

    const auto centred = Qt::AlignHCenter | Qt::AlignTop;
    style::makeLabel(this, "lblEnde", style::labelLines(farewellText(state)),
                     twipsRect(240, 240, 5655, 3015), style::verdana(12), textColour)
        ->setAlignment(centred);
    // Made before "Klick hier", which lies over its lower part.
    style::makeLabel(this, "lblInfo", webpages::infoText, twipsRect(120, 3360, 6135, 1215),
                     style::verdana(11.25), textColour)
        ->setAlignment(centred);
    style::makeLabel(this, "movesCaption", u"Homepage vom Autor"_qs, twipsRect(1680, 4920, 3015, 255),
                     style::verdana(9), textColour)
        ->setAlignment(centred);

    // Tab chain: "und Tschüss" (holds the focus), the home page, "Klick hier".
    endButton =
        style::makeButton(this, "endButton", u"und Tschüss"_qs, twipsRect(2280, 5760, 1815, 375),
                          style::msSansSerif(9.75), style::buttonFace);
    cmdWWW = style::makeButton(this, "cmdWWW", webpages::homePageAddress,
                               twipsRect(2040, 5160, 2295, 375), style::verdana(9.75),
                               style::actionFace);
    cmdInfo = style::makeButton(this, "cmdInfo", u"Klick hier"_qs, twipsRect(2280, 4320, 1815, 255),
                                style::verdana(9.75), style::actionFace);
    connect(endButton, &QPushButton::clicked, this, &FarewellWindow::endProgram);
    connect(cmdWWW, &QPushButton::clicked, this, &FarewellWindow::cmdWWW_Click);
    connect(cmdInfo, &QPushButton::clicked, this, &FarewellWindow::cmdInfo_Click);

    endButton->setFocus();
}

void FarewellWindow::endProgram()
{
    accept();
}

// The browser's answer is not awaited: the window closes, and the program ends, either way.
void FarewellWindow::cmdInfo_Click()
{
    browser_.open(webpages::infoPage);
    endProgram();
}

void FarewellWindow::cmdWWW_Click()
{
    browser_.open(webpages::homePage);
    endProgram();
}
