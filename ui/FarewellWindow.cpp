#include "ui/FarewellWindow.h"

#include "game/GameState.h"
#include "pictures/Tiling.h"
#include "platform/WebBrowser.h"
#include "ui/Style.h"
#include "ui/WebPages.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

const QColor textColour{192, 64, 0};

// A label starts a new line at a CR as well as at an LF, so CR/LF would show as two breaks: each
// CR/LF pair, and any CR left alone, becomes one "\n".
QString asLabelLines(QString text)
{
    text.replace(u"\r\n"_qs, u"\n"_qs);
    text.replace(u'\r', u'\n');
    return text;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, QRect geometry,
                        const QFont& font, const QColor& face)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFont(font);
    style::setButtonFace(button, face);
    return button;
}

} // namespace

QString FarewellWindow::farewellText(const GameState& state)
{
    const QString lineBreak = state.crText + state.lfText;
    return u" Ich hoffe, dass Sie viel Spaß mit"_qs + lineBreak + u"Tamrik's Parilo"_qs + lineBreak
           + u"hatten."_qs;
}

FarewellWindow::FarewellWindow(const GameState& state, WebBrowser& browser,
                               const PictureStore& pictures, QWidget* parent)
    : QDialog(parent)
    , browser_(browser)
    , pictures_(pictures)
{
    setObjectName(u"frmEnde"_qs);
    setWindowTitle(QString(41, u' ') + u"Tamrik's Parilo"_qs);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twipsRect(0, 0, 6240, 6315).size());

    const auto centred = Qt::AlignHCenter | Qt::AlignTop;
    style::makeLabel(this, "lblEnde", asLabelLines(farewellText(state)),
                     twipsRect(240, 240, 5655, 3015), style::verdana(12), textColour)
        ->setAlignment(centred);
    // Made before "Klick hier", which lies over its lower part.
    style::makeLabel(this, "lblInfo", webpages::infoText, twipsRect(120, 3360, 6135, 1215),
                     style::verdana(11.25), textColour)
        ->setAlignment(centred);
    style::makeLabel(this, "Label1", u"Homepage vom Autor"_qs, twipsRect(1680, 4920, 3015, 255),
                     style::verdana(9), textColour)
        ->setAlignment(centred);

    // Tab chain: "und Tschüss" (holds the focus), the home page, "Klick hier".
    cmdEnde = makeButton(this, u"cmdEnde"_qs, u"und Tschüss"_qs, twipsRect(2280, 5760, 1815, 375),
                         style::msSansSerif(9.75), style::buttonFace);
    cmdWWW = makeButton(this, u"cmdWWW"_qs, webpages::homePageAddress,
                        twipsRect(2040, 5160, 2295, 375), style::verdana(9.75), style::actionFace);
    cmdInfo = makeButton(this, u"cmdInfo"_qs, u"Klick hier"_qs, twipsRect(2280, 4320, 1815, 255),
                         style::verdana(9.75), style::actionFace);
    connect(cmdEnde, &QPushButton::clicked, this, &FarewellWindow::cmdEnde_Click);
    connect(cmdWWW, &QPushButton::clicked, this, &FarewellWindow::cmdWWW_Click);
    connect(cmdInfo, &QPushButton::clicked, this, &FarewellWindow::cmdInfo_Click);

    cmdEnde->setFocus();
}

void FarewellWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    TileBackground(this, painter, pictures_);
}

void FarewellWindow::cmdEnde_Click()
{
    accept();
}

// The browser's answer is not awaited: the window closes, and the program ends, either way.
void FarewellWindow::cmdInfo_Click()
{
    browser_.open(webpages::infoPage);
    cmdEnde_Click();
}

void FarewellWindow::cmdWWW_Click()
{
    browser_.open(webpages::homePage);
    cmdEnde_Click();
}
