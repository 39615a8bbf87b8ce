// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/AboutWindow.h"

#include "pictures/PictureStore.h"
#include "platform/WebBrowser.h"
#include "ui/Style.h"
#include "ui/WebPages.h"
#include "ui/texts/SpokenTexts.h"
#include "ui/texts/WindowTexts.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
const QColor creditColour{192, 64, 0};
}

AboutWindow::AboutWindow(WebBrowser& browser, const PictureStore& pictures, QWidget* parent)
    : TiledDialog("aboutWindow", QString(19, u' ') + texts::gameTitle(),
                  twipsRect(0, 0, 3615, 3645).size(), pictures, parent)
    , browser_(browser)
{
    // Created in tab order: OK first, so it holds the focus when the window opens.
    QPushButton* ok =
        style::makeButton(this, "okButton", texts::okButton(), twipsRect(1200, 3120, 1335, 375),
                          style::verdana(9.75), style::buttonFace);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton* homePage =
        style::makeButton(this, "homePageButton", webpages::homePageAddress,
                          twipsRect(720, 2640, 2295, 375), style::verdana(9.75), style::actionFace);
    connect(homePage, &QPushButton::clicked, this, &AboutWindow::openHomePage);

    auto* picture = new QLabel(this);
    picture->setObjectName(u"picture"_s);
    picture->setAccessibleName(texts::aboutPicture());
    picture->setGeometry(twipsRect(1200, 720, 1350, 1770));
    picture->setPixmap(pictures_.aboutPicture);
    if (!pictures_.aboutPicture.isNull())
        picture->resize(pictures_.aboutPicture.size());

    style::makeLabel(this, "credit", texts::credit(), twipsRect(600, 120, 2535, 495),
                     style::verdana(9.75), creditColour)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    ok->setFocus();
}

// The browser's answer is not awaited: the window closes whether the page opened or not.
void AboutWindow::openHomePage()
{
    browser_.open(webpages::homePage);
    accept();
}
