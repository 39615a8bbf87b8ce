// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/SetupDialog.h"

#include "game/Level.h"
#include "game/PlayerName.h"
#include "pictures/PictureStore.h"
#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "platform/WindowPlacement.h"
#include "ui/NameBox.h"
#include "ui/NameValidator.h"
#include "ui/SetupChoices.h"
#include "ui/Style.h"
#include "ui/texts/MessageTexts.h"
#include "ui/texts/SpokenTexts.h"
#include "ui/texts/WindowTexts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QColor dialogBackground{192, 255, 255};
const QColor modeFace{128, 64, 0};
const QColor boxBackground{224, 224, 224};
constexpr int nameLength = 10;

// The starter options read as the players' names; a wide name is shown in a smaller size.
QFont starterFont()
{
    return style::msSansSerif(9.75);
}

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
    readWhole(box);
    box->setValidator(new NameValidator(nameLength, box)); // whole characters, not UTF-16
    answerWhenFull(box, nameLength);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, boxBackground);
    palette.setColor(QPalette::Text, textColour);
    box->setPalette(palette);
    return box;
}

// Before a name is typed the option's caption is empty, and a screen reader says which player
// the option stands for.
void showStarter(QRadioButton* option, const QString& name, int player)
{
    option->setAccessibleName(name.isEmpty() ? texts::player(player) : QString());
    style::setFittedText(option, name, starterFont());
}

} // namespace

SetupDialog::SetupDialog(Platform& platform, const PictureStore& pictures, QWidget* parent)
    : TiledDialog("setupDialog", texts::setupCaption(), twipsRect(0, 0, 6690, 5475).size(),
                  pictures, parent, dialogBackground)
    , platform_(platform)
{
    setWindowIcon(pictures_.dialogIcon);
    placement_->setAnchor(WindowPlacement::Anchor::Screen);
    setFont(style::msSansSerif(8.25, false));
    buildControls();
    highlightColour_ = easyOption->palette().color(QPalette::WindowText);
    plainColour_ = hardOption->palette().color(QPalette::WindowText);
    connectHandlers();
}

SetupDialog::~SetupDialog() = default;

void SetupDialog::buildControls()
{
    const QFont plain = style::msSansSerif(8.25, false);

    auto* heading =
        style::makeLabel(this, "heading", texts::gameTitle(), twipsRect(1680, 120, 3495, 495),
                         style::msSansSerif(18, true, true), QColor(128, 0, 0));
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // Options to a screen reader from the start: captioned later, so that it never hears of them
    // as anything else.
    singleButton = makeButton(this, "singleButton", {}, twipsRect(1080, 720, 1695, 495),
                              style::msSansSerif(12));
    twoPlayerButton = makeButton(this, "twoPlayerButton", {}, twipsRect(3600, 720, 1695, 495),
                                 style::msSansSerif(12));
    readAsOptions({singleButton, twoPlayerButton});
    singleButton->setText(texts::singlePlayer());
    twoPlayerButton->setText(texts::twoPlayers());
    modeGroup = new QButtonGroup(this);
    for (QPushButton* option : {singleButton, twoPlayerButton}) {
        option->setCheckable(true);
        style::setButtonFace(option, modeFace);
        style::setTextColour(option, Qt::white);
        modeGroup->addButton(option);
    }

    levelBox = makeFrame(this, "levelBox", texts::levelFrame(), twipsRect(360, 1320, 5895, 1215),
                         style::msSansSerif(9.75));
    levelBox->setToolTip(texts::levelTip());
    const QFont levelFont = style::msSansSerif(8.25);
    OptionButton* const levels[] = {
        makeOption(levelBox, "easyOption", {}, twipsRect(480, 360, 5175, 195), levelFont),
        makeOption(levelBox, "mediumOption", {}, twipsRect(480, 600, 4695, 255), levelFont),
        makeOption(levelBox, "hardOption", {}, twipsRect(480, 840, 4935, 255), levelFont),
    };
    easyOption = levels[0];
    mediumOption = levels[1];
    hardOption = levels[2];
    // Read as options before they are named: a screen reader told of a name by the reader that
    // they had before would find it gone.
    readAsOptions({easyOption, mediumOption, hardOption});
    // The runs of spaces line the colons up; "Mittlel" is the option's caption as designed.
    easyOption->setText(texts::easyOption());
    mediumOption->setText(texts::mediumOption());
    hardOption->setText(texts::hardOption());
    int colonAt = 0;
    for (const OptionButton* level : levels)
        colonAt = std::max(colonAt, level->colonOffset());
    for (OptionButton* level : levels)
        level->setColonAt(colonAt);
    style::setTextColour(easyOption, QColor(0, 0, 255));
    easyOption->setChecked(true);
    levelGroup = new QButtonGroup(this);
    for (QRadioButton* option : {easyOption, mediumOption, hardOption})
        levelGroup->addButton(option);

    singlePanel = makeFrame(this, "singlePanel", texts::singlePlayer(),
                            twipsRect(720, 2880, 5175, 1095), style::msSansSerif(12));
    style::setTextColour(singlePanel, QColor(192, 64, 0));
    QLabel* nameLabel = style::makeLabel(singlePanel, "nameLabel", texts::nameLabel(),
                                         twipsRect(240, 360, 975, 375),
                                         style::msSansSerif(12, true, true), QColor(128, 64, 64));
    nameBox = makeNameBox(singlePanel, "nameBox", twipsRect(1320, 360, 2295, 375),
                          QApplication::palette().color(QPalette::Text));
    nameLabel->setBuddy(nameBox); // a screen reader names each box by its own label
    nameBox->setToolTip(texts::nameTip());
    // The limit that the hint beside the box shows, told with the box.
    nameBox->setAccessibleDescription(nameBox->toolTip() + u' ' + texts::nameLimit(nameLength));
    style::makeLabel(singlePanel, "nameHint", texts::nameHint(nameLength),
                     twipsRect(3720, 480, 1335, 255), plain, systemText());
    singlePanel->hide();

    twoPlayerPanel = makeFrame(this, "twoPlayerPanel", {}, twipsRect(600, 2640, 5415, 2175),
                               style::msSansSerif(12));
    readAsFrameOfChoices(twoPlayerPanel);
    twoPlayerPanel->setTitle(texts::twoPlayerFrame());
    QLabel* name1Label =
        style::makeLabel(twoPlayerPanel, "name1Label", texts::playerNameLabel(1),
                         twipsRect(240, 360, 2055, 375), style::msSansSerif(12), systemText());
    QLabel* name2Label =
        style::makeLabel(twoPlayerPanel, "name2Label", texts::playerNameLabel(2),
                         twipsRect(240, 840, 2055, 375), style::msSansSerif(12), systemText());
    name1Box = makeNameBox(twoPlayerPanel, "name1Box", twipsRect(2520, 360, 1935, 375),
                           style::player1Colour);
    name2Box = makeNameBox(twoPlayerPanel, "name2Box", twipsRect(2520, 840, 1935, 375),
                           style::player2Colour);
    name1Label->setBuddy(name1Box);
    name2Label->setBuddy(name2Box);
    for (QLineEdit* box : {name1Box, name2Box})
        box->setAccessibleDescription(texts::nameLimit(nameLength));
    auto* maxLabel = style::makeLabel(twoPlayerPanel, "namesHint", texts::namesHint(nameLength),
                                      twipsRect(4560, 600, 735, 495), plain, systemText());
    maxLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    maxLabel->setWordWrap(true);
    auto* starterLabel =
        style::makeLabel(twoPlayerPanel, "starterLabel", texts::starterLabel(),
                         twipsRect(1440, 1320, 2775, 255), style::msSansSerif(9.75), systemText());
    starterLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    starter1Option = makeOption(twoPlayerPanel, "starter1Option", {},
                                twipsRect(600, 1680, 2055, 315), starterFont());
    starter2Option = makeOption(twoPlayerPanel, "starter2Option", {},
                                twipsRect(2880, 1680, 2295, 315), starterFont());
    readAsChoice({starter1Option, starter2Option}, starterLabel);
    style::setTextColour(starter1Option, style::player1Colour);
    style::setTextColour(starter2Option, style::player2Colour);
    starterGroup = new QButtonGroup(this);
    starterGroup->addButton(starter1Option);
    starterGroup->addButton(starter2Option);
    showStarter(starter1Option, {}, 1);
    showStarter(starter2Option, {}, 2);
    twoPlayerPanel->hide();

    okButton = makeButton(this, "okButton", texts::confirmButton(),
                          twipsRect(2640, 4920, 1575, 435), style::msSansSerif(12));
    style::setButtonFace(okButton, style::buttonFace);
    okButton->hide();
    cancelButton = makeButton(this, "cancelButton", texts::cancelButton(),
                              twipsRect(5640, 5040, 975, 315), style::verdana(8.25));
    style::setButtonFace(cancelButton, style::buttonFace);
    cancelButton->setToolTip(texts::cancelTip());

    // Tab order as designed; labels and frames take no focus.
    QWidget* const tabOrder[] = {easyOption,   hardOption, mediumOption,   okButton,
                                 cancelButton, nameBox,    singleButton,   twoPlayerButton,
                                 name1Box,     name2Box,   starter1Option, starter2Option};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void SetupDialog::connectHandlers()
{
    connect(singleButton, &QPushButton::clicked, this, &SetupDialog::chooseSingle);
    connect(twoPlayerButton, &QPushButton::clicked, this, &SetupDialog::chooseTwoPlayers);
    for (QRadioButton* option : {easyOption, mediumOption, hardOption})
        connect(option, &QRadioButton::clicked, this, [this, option] { chooseLevel(option); });
    // Return in the single player's name box confirms (the keypad's Enter too).
    connect(nameBox, &QLineEdit::returnPressed, this, &SetupDialog::confirm);
    connect(name1Box, &QLineEdit::textChanged, this, &SetupDialog::showPlayer1Name);
    connect(name2Box, &QLineEdit::textChanged, this, &SetupDialog::showPlayer2Name);
    connect(okButton, &QPushButton::clicked, this, &SetupDialog::confirm);
    connect(cancelButton, &QPushButton::clicked, this, &SetupDialog::cancel);
}

std::optional<GameSetup> SetupDialog::ask(const GameSetup& latest)
{
    setLatestSetup(latest);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return choice();
}

GameSetup SetupDialog::choice() const
{
    GameSetup setup = latest_;
    setup.level = &selectedLevel();
    if (singleButton->isChecked()) {
        setup.single = true;
        setup.playerName = nameBox->text();
    } else if (twoPlayerButton->isChecked()) {
        setup.single = false;
        setup.player1Name = name1Box->text();
        setup.player2Name = name2Box->text();
        setup.player1Starts = starter1Option->isChecked();
    }
    return setup;
}

void SetupDialog::chooseSingle()
{
    twoPlayerPanel->hide();
    singlePanel->show();
    nameBox->setFocus();
    okButton->show();
}

void SetupDialog::chooseTwoPlayers()
{
    singlePanel->hide();
    twoPlayerPanel->show();
    name1Box->setFocus();
    okButton->show();
}

// The chosen level stands out in the colour the first option was made with.
void SetupDialog::chooseLevel(QRadioButton* option)
{
    for (QRadioButton* each : {easyOption, mediumOption, hardOption})
        style::setTextColour(each, each == option ? highlightColour_ : plainColour_);
}

const Level& SetupDialog::selectedLevel() const
{
    if (easyOption->isChecked())
        return Level::easy();
    if (hardOption->isChecked())
        return Level::hard();
    return Level::medium();
}

void SetupDialog::showPlayer1Name()
{
    showStarter(starter1Option, name1Box->text(), 1);
}

void SetupDialog::showPlayer2Name()
{
    showStarter(starter2Option, name2Box->text(), 2);
}

void SetupDialog::refuse(const QString& text, const QString& title, QWidget* fix)
{
    platform_.messages.show(this, text, title, MsgIcon::Exclamation, MsgButtons::Ok);
    if (fix)
        fix->setFocus();
}

bool SetupDialog::nameAcceptable(QLineEdit* box, bool storedInTopTen)
{
    switch (nameFault(box->text(), storedInTopTen)) {
    case NameFault::None: return true;
    case NameFault::Empty: refuse(texts::enterName(), texts::attentionTitle(), box); break;
    case NameFault::Space: refuse(texts::nameWithoutBlanks(), texts::errorTitle(), box); break;
    // A TOP TEN file separates its fields with "/" and stores one Windows-1252 byte a character.
    case NameFault::NotStorable:
        refuse(texts::nameWithoutSpecialCharacters(), texts::errorTitle(), box);
        break;
    }
    return false;
}

void SetupDialog::confirm()
{
    if (singleButton->isChecked()) {
        if (!nameAcceptable(nameBox, true))
            return;
    } else {
        if (!nameAcceptable(name1Box, false) || !nameAcceptable(name2Box, false))
            return;
        if (!starter1Option->isChecked() && !starter2Option->isChecked()) {
            // The keys lead straight to the choice that is missing.
            refuse(texts::chooseStarter(), texts::faultTitle(), starter1Option);
            return;
        }
    }
    accept();
}

void SetupDialog::cancel()
{
    cancelled_ = true;
    reject();
}

void SetupDialog::showEvent(QShowEvent* event)
{
    TiledDialog::showEvent(event); // centred on the screen
    if (event->spontaneous())
        return;
    nameBox->setText(latest_.playerName);
}

void SetupDialog::closeEvent(QCloseEvent* event)
{
    // The title bar has no close button; a close request of the window system (Alt+F4) cancels,
    // so that the start does not deal a game that was never confirmed.
    if (isVisible())
        cancel();
    event->accept();
}

void SetupDialog::keyPressEvent(QKeyEvent* event)
{
    // No cancel button: Escape leaves the dialog open.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // No default button either, but a command button or an option with the focus answers Return
    // as Space: it is pressed.
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
    if (isReturn && focused) {
        focused->click();
        return;
    }
    // The starter options lie side by side: Down and Up go from one to the other as Right and
    // Left do.
    const bool upOrDown = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
    if (upOrDown && focused && focused->group() == starterGroup) {
        QKeyEvent sideways(QEvent::KeyPress,
                           event->key() == Qt::Key_Down ? Qt::Key_Right : Qt::Key_Left,
                           event->modifiers());
        QCoreApplication::sendEvent(focused, &sideways);
        return;
    }
    QDialog::keyPressEvent(event);
}
