// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FarewellWindow.h"

#include "platform/WebBrowser.h"
#include "ui/Style.h"
#include "ui/WebPages.h"
#include "ui/texts/WindowTexts.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

const QColor textColour{192, 64, 0};

} // namespace

FarewellWindow::FarewellWindow(WebBrowser& browser, const PictureStore& pictures, QWidget* parent)
    : TiledDialog("farewellWindow", QString(41, u' ') + texts::gameTitle(),
                  twipsRect(0, 0, 6240, 6315).size(), pictures, parent)
    , browser_(browser)
{

    const auto centred = Qt::AlignHCenter | Qt::AlignTop;
    style::makeLabel(this, "thanks", texts::farewell(), twipsRect(240, 240, 5655, 3015),
                     style::verdana(12), textColour)
        ->setAlignment(centred);
    // Made before "Klick hier", which lies over its lower part.
    style::makeLabel(this, "infoNote", texts::moreInfo(), twipsRect(120, 3360, 6135, 1215),
                     style::verdana(11.25), textColour)
        ->setAlignment(centred);
    style::makeLabel(this, "homePageNote", texts::homePageNote(), twipsRect(1680, 4920, 3015, 255),
                     style::verdana(9), textColour)
        ->setAlignment(centred);

    // Tab chain: "und Tschüss" (holds the focus), the home page, "Klick hier".
    QPushButton* bye =
        style::makeButton(this, "byeButton", texts::byeButton(), twipsRect(2280, 5760, 1815, 375),
                          style::msSansSerif(9.75), style::buttonFace);
    QPushButton* homePage = style::makeButton(this, "homePageButton", webpages::homePageAddress,
                                              twipsRect(2040, 5160, 2295, 375),
                                              style::verdana(9.75), style::actionFace);
    QPushButton* info =
        style::makeButton(this, "infoButton", texts::infoButton(), twipsRect(2280, 4320, 1815, 255),
                          style::verdana(9.75), style::actionFace);
    connect(bye, &QPushButton::clicked, this, &QDialog::accept);
    connect(homePage, &QPushButton::clicked, this, [this] { openPage(webpages::homePage); });
    connect(info, &QPushButton::clicked, this, [this] { openPage(webpages::infoPage); });

    bye->setFocus();
}

// The browser's answer is not awaited: the window closes, and the program ends, either way.
void FarewellWindow::openPage(const QUrl& page)
{
    browser_.open(page);
    accept();
}
