// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/AboutWindow.h"

#include "pictures/PictureStore.h"
#include "platform/WebBrowser.h"
#include "ui/Style.h"
#include "ui/WebPages.h"

#include <QLabel>
#include <QPushButton>

namespace {
const QColor creditColour{192, 64, 0};
}

AboutWindow::AboutWindow(WebBrowser& browser, const PictureStore& pictures, QWidget* parent)
    : TiledDialog("frmAbout", QString(19, u' ') + u"Tamrik's Parilo"_qs,
                  twipsRect(0, 0, 3615, 3645).size(), pictures, parent)
    , browser_(browser)
{
    // Created in tab order: OK first, so it holds the focus when the window opens.
    endButton = style::makeButton(this, "endButton", u"OK"_qs, twipsRect(1200, 3120, 1335, 375),
                                style::verdana(9.75), style::buttonFace);
    connect(endButton, &QPushButton::clicked, this, &AboutWindow::endProgram);
    cmdWWWTamrik =
        style::makeButton(this, "cmdWWWTamrik", webpages::homePageAddress,
                          twipsRect(720, 2640, 2295, 375), style::verdana(9.75), style::actionFace);
    connect(cmdWWWTamrik, &QPushButton::clicked, this, &AboutWindow::cmdWWWTamrik_Click);

    auto* picture = new QLabel(this);
    picture->setObjectName(u"Picture1"_qs);
    picture->setAccessibleName(u"Bild: Elefant"_qs);
    picture->setGeometry(twipsRect(1200, 720, 1350, 1770));
    picture->setPixmap(pictures_.aboutPicture);
    if (!pictures_.aboutPicture.isNull())
        picture->resize(pictures_.aboutPicture.size());

    style::makeLabel(this, "movesCaption", webpages::creditLine, twipsRect(600, 120, 2535, 495),
                     style::verdana(9.75), creditColour)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    endButton->setFocus();
}

void AboutWindow::endProgram()
{
    accept();
}

// The browser's answer is not awaited: the window closes whether the page opened or not.
void AboutWindow::cmdWWWTamrik_Click()
{
    browser_.open(webpages::homePage);
    endProgram();
}
