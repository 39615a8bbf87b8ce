#include "ui/AboutWindow.h"

#include "pictures/PictureStore.h"
#include "pictures/Tiling.h"
#include "platform/WebBrowser.h"
#include "ui/Style.h"
#include "ui/WebPages.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
const QColor creditColour{192, 64, 0};
}

AboutWindow::AboutWindow(WebBrowser& browser, const PictureStore& pictures, QWidget* parent)
    : QDialog(parent)
    , browser_(browser)
    , pictures_(pictures)
{
    setObjectName(u"frmAbout"_qs);
    setWindowTitle(QString(19, u' ') + u"Tamrik's Parilo"_qs);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twipsRect(0, 0, 3615, 3645).size());

    // Created in tab order: OK first, so it holds the focus when the window opens.
    cmdEnde = new QPushButton(u"OK"_qs, this);
    cmdEnde->setObjectName(u"cmdEnde"_qs);
    cmdEnde->setGeometry(twipsRect(1200, 3120, 1335, 375));
    style::setButtonFace(cmdEnde, style::buttonFace);
    connect(cmdEnde, &QPushButton::clicked, this, &AboutWindow::cmdEnde_Click);

    cmdWWWTamrik = new QPushButton(webpages::homePageAddress, this);
    cmdWWWTamrik->setObjectName(u"cmdWWWTamrik"_qs);
    cmdWWWTamrik->setGeometry(twipsRect(720, 2640, 2295, 375));
    style::setButtonFace(cmdWWWTamrik, style::actionFace);
    connect(cmdWWWTamrik, &QPushButton::clicked, this, &AboutWindow::cmdWWWTamrik_Click);

    for (QPushButton* button : {cmdEnde, cmdWWWTamrik})
        button->setFont(style::verdana(9.75));

    auto* picture = new QLabel(this);
    picture->setObjectName(u"Picture1"_qs);
    picture->setGeometry(twipsRect(1200, 720, 1350, 1770));
    picture->setPixmap(pictures_.aboutPicture);
    if (!pictures_.aboutPicture.isNull())
        picture->resize(pictures_.aboutPicture.size());

    style::makeLabel(this, "Label1", webpages::creditLine, twipsRect(600, 120, 2535, 495),
                     style::verdana(9.75), creditColour)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    cmdEnde->setFocus();
}

void AboutWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    TileBackground(this, painter, pictures_);
}

void AboutWindow::cmdEnde_Click()
{
    accept();
}

// The browser's answer is not awaited: the window closes whether the page opened or not.
void AboutWindow::cmdWWWTamrik_Click()
{
    browser_.open(webpages::homePage);
    cmdEnde_Click();
}
