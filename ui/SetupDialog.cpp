// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/SetupDialog.h"

#include "game/GameState.h"
#include "game/Level.h"
#include "highscore/TopTenList.h"
#include "pictures/PictureStore.h"
#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "platform/WindowPlacement.h"
#include "ui/NameValidator.h"
#include "ui/Style.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QColor dialogBackground{192, 255, 255};
const QColor modeFace{128, 64, 0};
const QColor boxBackground{224, 224, 224};
constexpr int nameLength = 10;
constexpr int returnKey = 13;

// The starter options read as the players' names; a wide name is shown in a smaller size.
QFont starterFont()
{
    return style::msSansSerif(9.75);
}

// The refusals of a confirmation: message, title.
const QString emptyName = u"Bitte erst den Namen eingeben !"_s;
const QString emptyNameTitle = u"ACHTUNG !"_s;
const QString spaceInName = u"Den Namen bitte ohne Leerstellen eingeben"_s;
const QString spaceInNameTitle = u"FEHLER !"_s;
// A TOP TEN file separates its fields with "/" and stores one Windows-1252 byte a character.
const QString unstorableName = u"Den Namen bitte ohne / und ohne Sonderzeichen eingeben"_s;
const QString noStarter = u"Bitte wähle welcher Spieler beginnen soll."_s;
const QString noStarterTitle = u"Fehler"_s;

QColor systemText()
{
    return QApplication::palette().color(QPalette::WindowText);
}

template <typename W> W* place(W* widget, const char* objectName, QRect geometry, const QFont& font)
{
    widget->setObjectName(QString::fromUtf8(objectName));
    widget->setGeometry(geometry);
    widget->setFont(font);
    return widget;
}

QGroupBox* makeFrame(QWidget* parent, const char* objectName, const QString& title, QRect geometry,
                     const QFont& font)
{
    auto* frame = place(new QGroupBox(title, parent), objectName, geometry, font);
    style::setBackground(frame, style::buttonFace);
    return frame;
}

// An option button that answers a click anywhere in its box, not only on its circle and caption:
// the starter options have no caption until the names are typed.
class OptionButton final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

    // Where the caption's colon stands, from the caption's start, when drawn in one piece.
    int colonOffset() const
    {
        return fontMetrics().horizontalAdvance(text().left(text().indexOf(u':')));
    }
    // Draws the caption in two parts, the colon at that offset. Blanks line the level captions'
    // colons up only in the font they were made for; the caption itself stays as it is.
    void setColonAt(int offset)
    {
        colonAt_ = offset;
        update();
    }

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

    void paintEvent(QPaintEvent* event) override
    {
        const qsizetype colon = text().indexOf(u':');
        if (colonAt_ < 0 || colon < 0) {
            QRadioButton::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QPalette palette = option.palette;
        // The circle and the focus frame as the style draws them, the caption left invisible.
        option.palette.setColor(QPalette::WindowText, Qt::transparent);
        painter.drawControl(QStyle::CE_RadioButton, option);
        const QRect room = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
        painter.drawItemText(room, flags, palette, isEnabled(), option.text.left(colon),
                             QPalette::WindowText);
        painter.drawItemText(room.adjusted(colonAt_, 0, 0, 0), flags, palette, isEnabled(),
                             option.text.mid(colon), QPalette::WindowText);
    }

private:
    int colonAt_ = -1;
};

OptionButton* makeOption(QWidget* parent, const char* objectName, const QString& text,
                         QRect geometry, const QFont& font)
{
    return place(new OptionButton(text, parent), objectName, geometry, font);
}

// A push button; none of the dialog's buttons is a default button, so Return in a name box of
// two players stays without effect.
QPushButton* makeButton(QWidget* parent, const char* objectName, const QString& text,
                        QRect geometry, const QFont& font)
{
    auto* button = place(new QPushButton(text, parent), objectName, geometry, font);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QLineEdit* makeNameBox(QWidget* parent, const char* objectName, QRect geometry,
                       const QColor& textColour)
{
    auto* box = place(new QLineEdit(parent), objectName, geometry, style::msSansSerif(12));
    box->setValidator(new NameValidator(nameLength, box)); // whole characters, not UTF-16
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, boxBackground);
    palette.setColor(QPalette::Text, textColour);
    box->setPalette(palette);
    return box;
}

// Before a name is typed the option's caption is empty, and a screen reader says which player
// the option stands for.
void showStarter(QRadioButton* option, const QString& name, const QString& player)
{
    option->setAccessibleName(name.isEmpty() ? player : QString());
    style::setFittedText(option, name, starterFont());
}

} // namespace

SetupDialog::SetupDialog(GameState& state, Platform& platform, const PictureStore& pictures,
                         QLabel* lblStart, QWidget* parent)
    : TiledDialog("frmName", u"Name und Schwierigkeitsgrad"_s, twipsRect(0, 0, 6690, 5475).size(),
                  pictures, parent, dialogBackground)
    , state_(state)
    , platform_(platform)
    , lblStart_(lblStart)
{
    setWindowIcon(pictures_.dialogIcon);
    placement_->setAnchor(WindowPlacement::Anchor::Screen);
    setFont(style::msSansSerif(8.25, false));
    buildControls();
    connectHandlers();
    Form_Load();
}

SetupDialog::~SetupDialog() = default;

void SetupDialog::buildControls()
{
    const QFont plain = style::msSansSerif(8.25, false);

    auto* heading = style::makeLabel(this, "lblÜberschrift", u"Tamrik's Parilo"_s,
                                     twipsRect(1680, 120, 3495, 495),
                                     style::msSansSerif(18, true, true), QColor(128, 0, 0));
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    optEinzel = makeButton(this, "optEinzel", u"Einzelspieler"_s, twipsRect(1080, 720, 1695, 495),
                           style::msSansSerif(12));
    optDoppel = makeButton(this, "optDoppel", u"Zwei Spieler"_s, twipsRect(3600, 720, 1695, 495),
                           style::msSansSerif(12));
    modeGroup = new QButtonGroup(this);
    for (QPushButton* option : {optEinzel, optDoppel}) {
        option->setCheckable(true);
        style::setButtonFace(option, modeFace);
        style::setTextColour(option, Qt::white);
        modeGroup->addButton(option);
    }

    fraSchwierigkeit = makeFrame(this, "fraSchwierigkeit", u"Schwierigkeitsgrad"_s,
                                 twipsRect(360, 1320, 5895, 1215), style::msSansSerif(9.75));
    fraSchwierigkeit->setToolTip(u"Schwierigkeitsgrad einstellen"_s);
    const QFont levelFont = style::msSansSerif(8.25);
    // The runs of spaces line the colons up; "Mittlel" is the option's caption as designed.
    OptionButton* const levels[] = {
        makeOption(fraSchwierigkeit, "optLeicht", u"Leicht       :         18 Bildpaare"_s,
                   twipsRect(480, 360, 5175, 195), levelFont),
        makeOption(fraSchwierigkeit, "optMittel", u"Mittlel       :         30 Bildpaare"_s,
                   twipsRect(480, 600, 4695, 255), levelFont),
        makeOption(fraSchwierigkeit, "optSchwer", u"Schwer      :        42 Bildpaare "_s,
                   twipsRect(480, 840, 4935, 255), levelFont),
    };
    int colonAt = 0;
    for (const OptionButton* level : levels)
        colonAt = std::max(colonAt, level->colonOffset());
    for (OptionButton* level : levels)
        level->setColonAt(colonAt);
    optLeicht = levels[0];
    optMittel = levels[1];
    optSchwer = levels[2];
    style::setTextColour(optLeicht, QColor(0, 0, 255));
    optLeicht->setChecked(true);
    levelGroup = new QButtonGroup(this);
    for (QRadioButton* option : {optLeicht, optMittel, optSchwer})
        levelGroup->addButton(option);

    fraEinzel = makeFrame(this, "fraEinzel", u"Einzelspieler"_s, twipsRect(720, 2880, 5175, 1095),
                          style::msSansSerif(12));
    style::setTextColour(fraEinzel, QColor(192, 64, 0));
    QLabel* lblName =
        style::makeLabel(fraEinzel, "lblName", u"Name :"_s, twipsRect(240, 360, 975, 375),
                         style::msSansSerif(12, true, true), QColor(128, 64, 64));
    txtname = makeNameBox(fraEinzel, "txtname", twipsRect(1320, 360, 2295, 375),
                          QApplication::palette().color(QPalette::Text));
    lblName->setBuddy(txtname); // a screen reader names each box by its own label
    txtname->setToolTip(u"Hier bitte Deinen Namen eingeben."_s);
    style::makeLabel(fraEinzel, "Label1", u"(max. 10 Zeichen)"_s, twipsRect(3720, 480, 1335, 255),
                     plain, systemText());
    fraEinzel->hide();

    fraDoppel = makeFrame(this, "fraDoppel", u"Zwei Spieler "_s, twipsRect(600, 2640, 5415, 2175),
                          style::msSansSerif(12));
    QLabel* label2 =
        style::makeLabel(fraDoppel, "Label2", u"Name Spieler 1:"_s, twipsRect(240, 360, 2055, 375),
                         style::msSansSerif(12), systemText());
    QLabel* label3 =
        style::makeLabel(fraDoppel, "Label3", u"Name Spieler 2:"_s, twipsRect(240, 840, 2055, 375),
                         style::msSansSerif(12), systemText());
    txtName1 =
        makeNameBox(fraDoppel, "txtName1", twipsRect(2520, 360, 1935, 375), style::player1Colour);
    txtName2 =
        makeNameBox(fraDoppel, "txtName2", twipsRect(2520, 840, 1935, 375), style::player2Colour);
    label2->setBuddy(txtName1);
    label3->setBuddy(txtName2);
    auto* maxLabel = style::makeLabel(fraDoppel, "Label4", u"Max. 10 Zeichen"_s,
                                      twipsRect(4560, 600, 735, 495), plain, systemText());
    maxLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    maxLabel->setWordWrap(true);
    auto* starterLabel =
        style::makeLabel(fraDoppel, "Label5", u"Das Spiel soll beginnen:"_s,
                         twipsRect(1440, 1320, 2775, 255), style::msSansSerif(9.75), systemText());
    starterLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    optStart1 =
        makeOption(fraDoppel, "optStart1", {}, twipsRect(600, 1680, 2055, 315), starterFont());
    optStart2 =
        makeOption(fraDoppel, "optStart2", {}, twipsRect(2880, 1680, 2295, 315), starterFont());
    style::setTextColour(optStart1, style::player1Colour);
    style::setTextColour(optStart2, style::player2Colour);
    starterGroup = new QButtonGroup(this);
    starterGroup->addButton(optStart1);
    starterGroup->addButton(optStart2);
    showStarter(optStart1, {}, u"Spieler 1"_s);
    showStarter(optStart2, {}, u"Spieler 2"_s);
    fraDoppel->hide();

    cmdOK = makeButton(this, "cmdOK", u"Auf geht's"_s, twipsRect(2640, 4920, 1575, 435),
                       style::msSansSerif(12));
    style::setButtonFace(cmdOK, style::buttonFace);
    cmdOK->hide();
    cmdEnde = makeButton(this, "cmdEnde", u"Abbruch"_s, twipsRect(5640, 5040, 975, 315),
                         style::verdana(8.25));
    style::setButtonFace(cmdEnde, style::buttonFace);
    cmdEnde->setToolTip(u"und Tschüss....."_s);

    // Tab order as designed; labels and frames take no focus.
    QWidget* const tabOrder[] = {optLeicht, optSchwer, optMittel, cmdOK,    cmdEnde,   txtname,
                                 optEinzel, optDoppel, txtName1,  txtName2, optStart1, optStart2};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void SetupDialog::connectHandlers()
{
    connect(optEinzel, &QPushButton::clicked, this, &SetupDialog::optEinzel_Click);
    connect(optDoppel, &QPushButton::clicked, this, &SetupDialog::optDoppel_Click);
    connect(optLeicht, &QRadioButton::clicked, this, &SetupDialog::optLeicht_Click);
    connect(optMittel, &QRadioButton::clicked, this, &SetupDialog::optMittel_Click);
    connect(optSchwer, &QRadioButton::clicked, this, &SetupDialog::optSchwer_Click);
    connect(optStart1, &QRadioButton::clicked, this, &SetupDialog::optStart1_Click);
    connect(optStart2, &QRadioButton::clicked, this, &SetupDialog::optStart2_Click);
    // Return and the keypad's Enter both arrive as character 13.
    connect(txtname, &QLineEdit::returnPressed, this, [this] { txtname_KeyPress(returnKey); });
    connect(txtName1, &QLineEdit::textChanged, this, &SetupDialog::txtName1_Change);
    connect(txtName2, &QLineEdit::textChanged, this, &SetupDialog::txtName2_Change);
    connect(cmdOK, &QPushButton::clicked, this, &SetupDialog::cmdOK_Click);
    connect(cmdEnde, &QPushButton::clicked, this, &SetupDialog::cmdEnde_Click);
}

void SetupDialog::Form_Load()
{
    highlightColour = optLeicht->palette().color(QPalette::WindowText);
    plainColour = optSchwer->palette().color(QPalette::WindowText);
    // Only the level count: listPath and levelTitle already name "Leicht" from start-up.
    if (state_.cardCount == 0)
        state_.cardCount = Level::easy().cardCount;
}

QString SetupDialog::selectedLevelLetter() const
{
    if (optLeicht->isChecked())
        return Level::easy().letter;
    if (optSchwer->isChecked())
        return Level::hard().letter;
    return {};
}

void SetupDialog::selectLevelByProgram(const QString& letter)
{
    const Level& level = Level::forLetter(letter);
    QRadioButton* option = &level == &Level::easy()   ? optLeicht
                           : &level == &Level::hard() ? optSchwer
                                                      : optMittel;
    if (option->isChecked())
        return;
    option->setChecked(true);
    chooseLevel(option, level);
}

void SetupDialog::optEinzel_Click()
{
    fraDoppel->hide();
    fraEinzel->show();
    txtname->setFocus();
    state_.singleMode = true;
    cmdOK->show();
}

void SetupDialog::optDoppel_Click()
{
    fraEinzel->hide();
    fraDoppel->show();
    txtName1->setFocus();
    state_.singleMode = false;
    cmdOK->show();
}

void SetupDialog::optLeicht_Click()
{
    chooseLevel(optLeicht, Level::easy());
}

void SetupDialog::optMittel_Click()
{
    chooseLevel(optMittel, Level::medium());
}

void SetupDialog::optSchwer_Click()
{
    chooseLevel(optSchwer, Level::hard());
}

void SetupDialog::chooseLevel(QRadioButton* option, const Level& level)
{
    for (QRadioButton* each : {optLeicht, optMittel, optSchwer})
        style::setTextColour(each, each == option ? highlightColour : plainColour);
    writeLevel(level);
}

void SetupDialog::writeLevel(const Level& level)
{
    state_.cardCount = level.cardCount;
    state_.listPath = level.listPath(platform_.paths.recordsFolder);
    state_.levelTitle = level.title;
}

const Level& SetupDialog::selectedLevel() const
{
    if (optLeicht->isChecked())
        return Level::easy();
    if (optSchwer->isChecked())
        return Level::hard();
    return Level::medium();
}

void SetupDialog::optStart1_Click()
{
    state_.player1Turn = true;
}

void SetupDialog::optStart2_Click()
{
    state_.player1Turn = false;
}

void SetupDialog::txtname_KeyPress(int keyAscii)
{
    if (keyAscii == returnKey)
        cmdOK_Click();
}

void SetupDialog::txtName1_Change()
{
    showStarter(optStart1, txtName1->text(), u"Spieler 1"_s);
}

void SetupDialog::txtName2_Change()
{
    showStarter(optStart2, txtName2->text(), u"Spieler 2"_s);
}

void SetupDialog::refuse(const QString& text, const QString& title, QLineEdit* box)
{
    platform_.messages.show(this, text, title, MsgIcon::Exclamation, MsgButtons::Ok);
    if (box)
        box->setFocus();
}

bool SetupDialog::nameAcceptable(QLineEdit* box)
{
    const QString name = box->text();
    if (name.isEmpty()) {
        refuse(emptyName, emptyNameTitle, box);
        return false;
    }
    if (name.contains(u' ')) {
        refuse(spaceInName, spaceInNameTitle, box);
        return false;
    }
    return true;
}

void SetupDialog::cmdOK_Click()
{
    if (state_.singleMode) {
        if (!nameAcceptable(txtname))
            return;
        if (!isStorableName(txtname->text())) {
            refuse(unstorableName, spaceInNameTitle, txtname);
            return;
        }
        state_.playerName = txtname->text();
    } else {
        if (!nameAcceptable(txtName1) || !nameAcceptable(txtName2))
            return;
        if (!optStart1->isChecked() && !optStart2->isChecked()) {
            refuse(noStarter, noStarterTitle, nullptr);
            return;
        }
        state_.playerName1 = txtName1->text();
        state_.playerName2 = txtName2->text();
        state_.player1Turn = optStart1->isChecked();
    }
    // A dialog loaded afresh after a cancel shows "Leicht" while the state may still hold the
    // level clicked before: deal what the dialog shows.
    writeLevel(selectedLevel());
    if (lblStart_)
        lblStart_->hide();
    accept();
}

void SetupDialog::cmdEnde_Click()
{
    state_.setupCancelled = true;
    cancelled_ = true;
    reject();
}

void SetupDialog::showEvent(QShowEvent* event)
{
    TiledDialog::showEvent(event); // centred on the screen
    if (event->spontaneous())
        return;
    txtname->setText(state_.playerName);
}

void SetupDialog::closeEvent(QCloseEvent* event)
{
    // The title bar has no close button; a close request of the window system (Alt+F4) cancels,
    // so that the start does not deal a game that was never confirmed.
    if (isVisible())
        cmdEnde_Click();
    event->accept();
}

void SetupDialog::keyPressEvent(QKeyEvent* event)
{
    // No cancel button: Escape leaves the dialog open.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // No default button either, but a command button with the focus answers Return as usual.
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn && (focusWidget() == cmdOK || focusWidget() == cmdEnde)) {
        static_cast<QPushButton*>(focusWidget())->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
