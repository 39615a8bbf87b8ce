// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/MainWindow.h"

#include "game/Clock.h"
#include "game/Cue.h"
#include "game/Level.h"
#include "pictures/PictureStore.h"
#include "pictures/Tiling.h"
#include "platform/Platform.h"
#include "platform/WindowPlacement.h"
#include "ui/AboutWindow.h"
#include "ui/AccessibleSupport.h"
#include "ui/Board.h"
#include "ui/CounterPanel.h"
#include "ui/DescribedButton.h"
#include "ui/FarewellWindow.h"
#include "ui/GameInWords.h"
#include "ui/HelpPages.h"
#include "ui/MainWindowKeys.h"
#include "ui/ResultWindow.h"
#include "ui/SetupDialog.h"
#include "ui/SoundSwitch.h"
#include "ui/StatusBar.h"
#include "ui/Style.h"
#include "ui/texts/SpokenTexts.h"
#include "ui/texts/WindowTexts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QColor windowColour{255, 224, 192};
const QColor welcomeColour{128, 64, 0};

// The client area below the menu bar: the background tile over the window colour.
class BoardArea final : public QWidget {
public:
    BoardArea(const PictureStore& pictures, QWidget* parent)
        : QWidget(parent)
        , pictures_(pictures)
    {
        setObjectName(u"client"_s);
        setFixedSize(794, 554);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), windowColour);
        tileBackground(this, painter, pictures_);
    }

private:
    const PictureStore& pictures_;
};

// The caption of a game: the game's title, then who plays how many pairs, set apart by blanks.
QString gameCaption(const GameSetup& setup)
{
    const int pairs = setup.level->cardCount / 2;
    if (setup.single)
        return texts::gameTitle() + QString(40, u' ')
               + texts::singlePlayerPlays(setup.playerName, pairs);
    return texts::gameTitle() + QString(30, u' ')
           + texts::twoPlayersPlay(setup.player1Name, setup.player2Name, pairs);
}

} // namespace

MainWindow::MainWindow(Platform& platform, const PictureStore& pictures, QWidget* parent)
    : MainWindow(platform, pictures, parent, FrameFirst{})
{
    buildContent();
}

MainWindow::MainWindow(Platform& platform, const PictureStore& pictures, FrameFirst)
    : MainWindow(platform, pictures, nullptr, FrameFirst{})
{
    // The window keeps its final size while its menu and board wait hidden: shown now, they
    // would announce themselves to screen readers, and the first announcement connects to the
    // session bus, which is better paid once the window is on the screen.
    const QSize final = size();
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    menuBar()->hide();
    centralWidget()->hide();
    setFixedSize(final);
}

MainWindow::MainWindow(Platform& platform, const PictureStore& pictures, QWidget* parent,
                       FrameFirst)
    : QMainWindow(parent)
    , platform_(platform)
    , pictures_(pictures)
    , cues_(platform.sound)
    , game_(cues_, platform.random)
    , topTen_(platform, cues_, pictures, this)
    , endAction_([] { QCoreApplication::quit(); })
    , placement_(new WindowPlacement(this, WindowPlacement::Anchor::Screen))
{
    setObjectName(u"mainWindow"_s);
    setWindowTitle(texts::gameTitle());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowIcon(pictures_.appIcon); // from the start, for the window list
    setCentralWidget(new BoardArea(pictures_, this));
    buildMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
}

void MainWindow::buildContent()
{
    QWidget* client = centralWidget();
    welcome_ = style::makeLabel(client, "welcome", {}, twipsRect(960, 6240, 9975, 1935),
                                style::verdana(12), welcomeColour);
    welcome_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    welcome_->setWordWrap(true);
    buildSinglePanel(client);
    buildTwoPlayerPanel(client);
    buildButtons(client);
    buildBoard(client); // after the buttons: the board and the sound switch follow them on Tab

    clockTimer_ = new QTimer(this);
    clockTimer_->setObjectName(u"clockTimer"_s);
    clockTimer_->setInterval(clockTick);
    connect(clockTimer_, &QTimer::timeout, &game_, &Game::tick);

    connect(&game_, &Game::countersChanged, this, &MainWindow::showCounters);
    connect(&game_, &Game::clockChanged, this, &MainWindow::showClock);
    connect(&game_, &Game::turnMarkerChanged, this, &MainWindow::showSmileys);
    connect(&game_, &Game::turnBackChanged, turnBackButton_, &QWidget::setVisible);
    connect(&game_, &Game::clockRunningChanged, this, [this](bool running) {
        if (running)
            clockTimer_->start();
        else
            clockTimer_->stop();
    });
    // The window that opens at the end is told the end first, and who won: a screen reader
    // presents that window in place of the card it was reading.
    connect(&game_, &Game::singleGameOver, this, [this] {
        topTen_.enterResult(*game_.setup().level, game_.singleScore().moves, game_.clockText(),
                            game_.setup().playerName, gameOverNews(game_));
    });
    connect(&game_, &Game::twoPlayerGameOver, this, [this] { showResult(gameOverNews(game_)); });
    for (auto changed : {&Game::countersChanged, &Game::clockChanged, &Game::turnMarkerChanged,
                         &Game::boardChanged, &Game::singleGameOver, &Game::twoPlayerGameOver})
        connect(&game_, changed, statusBar_, [this] { statusChanged(statusBar_); });

    showStartupMosaic();
    connect(&game_, &Game::boardChanged, this, &MainWindow::namePlayers);
    namePlayers();
    new AltPressGuard(this);
    for (QWidget* container : {client, singlePanel_, twoPlayerPanel_})
        leaveOutHiddenChildren(container);

    if (centralWidget()->isHidden()) { // the frame went on the screen first
        menuBar()->show();
        centralWidget()->show();
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
}

// The board, the counters and the status bar read the game, a member that goes before the
// window's children do; a screen reader may still ask them while they go. So the whole client
// area goes first, while the game is still there.
MainWindow::~MainWindow()
{
    delete takeCentralWidget();
}

void MainWindow::buildBoard(QWidget* client)
{
    board_ = new Board(game_, pictures_, client);
    board_->lower(); // it covers the client area, under every other control
    connect(board_, &Board::cardChosen, &game_, &Game::turnCard);
    soundSwitch_ = new SoundSwitch(client);
    soundSwitch_->setObjectName(u"soundSwitch"_s);
    soundSwitch_->setGeometry(twipsRect(11280, 240, 480, 480));
    soundSwitch_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(soundSwitch_, &SoundSwitch::clicked, this, &MainWindow::toggleSound);
    // The status in words for a screen reader's command that reads the window's status bar.
    statusBar_ = makeStatusBar(client, [this] { return gameStatus(game_); });
}

void MainWindow::buildSinglePanel(QWidget* client)
{
    singlePanel_ = new CounterPanel(client, "singlePanel", twipsRect(960, 6480, 9975, 615));
    const QFont font = style::verdana(12);
    QLabel* movesCaption = makeCounter(singlePanel_, "movesCaption", texts::movesCaption(),
                                       twipsRect(480, 240, 750, 270), font, Qt::black, true);
    singleMoves_ = makeCounter(singlePanel_, "singleMoves", u"0"_s, twipsRect(1440, 240, 165, 270),
                               font, Qt::black, true);
    QLabel* foundCaption = makeCounter(singlePanel_, "foundCaption", texts::pairsFoundCaption(),
                                       twipsRect(3600, 240, 2220, 270), font, Qt::black, true);
    singleFound_ = makeCounter(singlePanel_, "singleFound", u"0"_s, twipsRect(6240, 240, 165, 270),
                               font, Qt::black, true);
    QLabel* timeCaption = makeCounter(singlePanel_, "timeCaption", texts::timeCaption(),
                                      twipsRect(7560, 240, 585, 270), font, Qt::black, true);
    singleTime_ = makeCounter(singlePanel_, "singleTime", u"00:00:0"_s,
                              twipsRect(8400, 240, 1005, 270), font, Qt::black, true);
    readAsCounter(singleMoves_, movesCaption);
    readAsCounter(singleFound_, foundCaption);
    readAsCounter(singleTime_, timeCaption);
    // A label without a name of its own tells a screen reader of every new text, and Qt 6.8's
    // bridge sends that text with the event, which keeps the screen reader's copy of the clock
    // current (Orca 48 reads only that copy). Qt 6.4's bridge sends no text, which Orca 43 fails
    // on; Orca 43 asks the program for the time when it is read. Neither speaks it unasked: the
    // clock never has the focus.
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    singleTime_->setAccessibleName(timeCaption->text());
#endif
    // The clock changes ten times a second. Its box holds the widest time once and for all, and
    // it fills the box in the panel's colour itself, so that a tick redraws the clock alone: no
    // new size, nothing of the panel or the board beneath.
    singleTime_->resize(clockWidth(singleTime_->fontMetrics()), singleTime_->height());
    style::setBackground(singleTime_, style::buttonFace);
}

void MainWindow::buildTwoPlayerPanel(QWidget* client)
{
    twoPlayerPanel_ = new CounterPanel(client, "twoPlayerPanel", twipsRect(960, 6120, 10215, 1215));
    const QFont nameFont = style::msSansSerif(13.5);
    const QFont font = style::msSansSerif(12);

    // One player's smiley, name and counters, in the player's colour; the counters are read with
    // the player's name: "Rot, Gefunden: 2". Places in twips.
    struct Column {
        int smiley, name, nameWidth, movesCaption, moves, movesWidth, foundCaption, found;
    };
    auto makeColumn = [&](int player, const QString* playerName, const Column& at, QLabel*& smiley,
                          QLabel*& name, QLabel*& moves, QLabel*& found) {
        const QColor colour = player == 1 ? style::player1Colour : style::player2Colour;
        const QByteArray id = "player" + QByteArray::number(player);
        smiley = new QLabel(twoPlayerPanel_);
        smiley->setObjectName(u"smiley%1"_s.arg(player));
        smiley->setGeometry(twipsRect(at.smiley, 240, 480, 480));
        name = style::makeLabel(twoPlayerPanel_, (id + "Name").constData(), texts::player(player),
                                twipsRect(at.name, 240, at.nameWidth, 375), nameFont, colour);
        name->setAlignment(Qt::AlignCenter);
        QLabel* movesCaption =
            makeCounter(twoPlayerPanel_, (id + "MovesCaption").constData(), texts::movesCaption(),
                        twipsRect(at.movesCaption, 720, 705, 300), font, colour, true);
        moves = makeCounter(twoPlayerPanel_, (id + "Moves").constData(), u"0"_s,
                            twipsRect(at.moves, 720, at.movesWidth, 255), font, colour, false);
        QLabel* foundCaption =
            makeCounter(twoPlayerPanel_, (id + "FoundCaption").constData(), texts::foundCaption(),
                        twipsRect(at.foundCaption, 720, 1335, 375), font, colour, false);
        found = makeCounter(twoPlayerPanel_, (id + "Found").constData(), u"0"_s,
                            twipsRect(at.found, 720, 495, 255), font, colour, false);
        readAsCounter(moves, movesCaption, playerName);
        readAsCounter(found, foundCaption, playerName);
    };

    makeColumn(1, &game_.setup().player1Name, {1560, 2160, 1815, 600, 1560, 855, 2520, 4080},
               smiley1_, player1Name_, player1Moves_, player1Found_);

    auto* line = new QFrame(twoPlayerPanel_);
    line->setObjectName(u"divider"_s);
    line->setGeometry(twipsToPixels(5160) - 1, twipsToPixels(360), 3, twipsToPixels(1080 - 360));
    style::setBackground(line, welcomeColour);

    makeColumn(2, &game_.setup().player2Name, {6240, 6720, 2175, 5520, 6360, 495, 7080, 8640},
               smiley2_, player2Name_, player2Moves_, player2Found_);
}

void MainWindow::buildButtons(QWidget* client)
{
    startButton_ = style::makeButton(client, "startButton", texts::startButton(),
                                     twipsRect(480, 7560, 1455, 495), style::verdana(9.75),
                                     style::buttonFace, texts::startTip());
    turnBackButton_ = style::makeButton(client, "turnBackButton", texts::turnBackButton(),
                                        twipsRect(4560, 7440, 3375, 615), style::verdana(11.25),
                                        style::actionFace, texts::turnBackTip());
    turnBackButton_->hide();
    endButton_ = style::makeButton(client, "endButton", texts::endButton(),
                                   twipsRect(10080, 7440, 1455, 495), style::verdana(9.75),
                                   style::buttonFace, texts::endTip());
    connect(startButton_, &QPushButton::clicked, this, &MainWindow::start);
    connect(turnBackButton_, &QPushButton::clicked, &game_, &Game::turnMissBack);
    connect(endButton_, &QPushButton::clicked, this, &MainWindow::endProgram);
    for (QPushButton* button : {startButton_, turnBackButton_, endButton_})
        pressOnEnter(button);
    // START has the focus when the window opens: a screen reader reads the welcome with it, and
    // what to do first, until a game has begun.
    describeButton(startButton_, [this] {
        if (gameStarted_)
            return QString();
        QStringList sentences = texts::welcome().split(u'\n', Qt::SkipEmptyParts);
        for (QString& sentence : sentences)
            if (!sentence.endsWith(u'.') && !sentence.endsWith(u'!'))
                sentence += u'.';
        sentences << texts::startHint();
        return sentences.join(u' ');
    });
    setTabOrder(startButton_, endButton_);
    setTabOrder(endButton_, turnBackButton_);
}

void MainWindow::buildMenu()
{
    QMenuBar* bar = menuBar();
    auto addEntry = [this](auto* menu, const char* name, const QString& caption,
                           const QKeySequence& shortcut, auto handler) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromUtf8(name));
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    addEntry(bar, "setupAction", texts::setupEntry(), {}, &MainWindow::openSetup);

    QMenu* topTen = bar->addMenu(texts::topTenMenu());
    topTen->setObjectName(u"topTenMenu"_s);
    topTen->menuAction()->setObjectName(u"topTenMenu"_s);
    addEntry(topTen, "easyListAction", texts::easyListEntry(), QKeySequence(Qt::CTRL | Qt::Key_F1),
             [this] { showTopTen(Level::easy()); });
    addEntry(topTen, "mediumListAction", texts::mediumListEntry(),
             QKeySequence(Qt::CTRL | Qt::Key_F2), [this] { showTopTen(Level::medium()); });
    addEntry(topTen, "hardListAction", texts::hardListEntry(), QKeySequence(Qt::CTRL | Qt::Key_F3),
             [this] { showTopTen(Level::hard()); });
    readShortcuts(topTen);

    QMenu* help = bar->addMenu(texts::helpMenu());
    help->setObjectName(u"helpMenu"_s);
    help->menuAction()->setObjectName(u"helpMenu"_s);
    addEntry(help, "helpAction", texts::helpEntry(), QKeySequence(Qt::Key_F1),
             &MainWindow::showHelp);
    addEntry(help, "aboutAction", texts::aboutEntry(), {}, &MainWindow::showAbout);
    readShortcuts(help);
    openMenuBarWithF10(this);
}

void MainWindow::showStartupMosaic()
{
    game_.dealStartupMosaic();
    cues_.setOn(true);
    showIcons(); // the board got its faces from the deal above
    welcome_->setText(texts::welcome());
    // The long fourth line wraps; let the label grow to its text so that no line is cut off.
    welcome_->resize(welcome_->width(),
                     std::max(welcome_->height(), welcome_->heightForWidth(welcome_->width())));
}

// A screen reader hears the players' names with their labels and smileys.
void MainWindow::namePlayers()
{
    const GameSetup& setup = game_.setup();
    const auto name = [](QWidget* widget, const QString& text) {
        if (widget->accessibleName() != text)
            widget->setAccessibleName(text);
    };
    name(player1Name_, texts::namedPlayer(1, setup.player1Name));
    name(player2Name_, texts::namedPlayer(2, setup.player2Name));
    name(smiley1_, texts::whoseTurn(setup.player1Name));
    name(smiley2_, texts::whoseTurn(setup.player2Name));
}

void MainWindow::showPictures()
{
    setWindowIcon(pictures_.appIcon);
    showIcons();
    board_->showCards();
}

void MainWindow::showIcons()
{
    smiley1_->setPixmap(pictures_.smiley);
    smiley2_->setPixmap(pictures_.smiley);
    showSoundSwitch();
}

void MainWindow::start()
{
    if (!setupWanted_) {
        startGame(setup_, false);
        return;
    }
    if (!setupDialog_)
        setupDialog_ = new SetupDialog(platform_, pictures_, this);
    const std::optional<GameSetup> chosen = setupDialog_->ask(setup_);
    if (setupDialog_ && setupDialog_->wasCancelled())
        delete setupDialog_; // the next opening builds the dialog afresh
    if (chosen)
        startGame(*chosen, true);
}

void MainWindow::startGame(const GameSetup& setup, bool newSeries)
{
    setup_ = setup;
    setupWanted_ = false;
    if (!gameStarted_) {
        gameStarted_ = true;
        descriptionChanged(startButton_);
    }
    game_.start(setup, newSeries);
    welcome_->hide();
    setWindowTitle(gameCaption(setup));
    singleTime_->setText(clockStartText);
    if (setup.single) {
        turnBackButton_->setText(texts::turnBackButton());
        twoPlayerPanel_->hide();
        singlePanel_->show();
    } else {
        turnBackButton_->setText(texts::turnBackAndSwitchButton());
        singlePanel_->hide();
        twoPlayerPanel_->show();
        style::setFittedText(player1Name_, setup.player1Name, style::msSansSerif(13.5));
        style::setFittedText(player2Name_, setup.player2Name, style::msSansSerif(13.5));
    }
    showCounters();
    board_->takeFocusAfterStart();
}

void MainWindow::toggleSound()
{
    cues_.setOn(!cues_.isOn());
    showSoundSwitch();
}

void MainWindow::openSetup()
{
    setupWanted_ = true;
    startButton_->click();
}

void MainWindow::showTopTen(const Level& level)
{
    topTen_.showList(level);
}

void MainWindow::showHelp()
{
    showHelpPages(platform_.messages, this);
}

void MainWindow::showAbout()
{
    AboutWindow about(platform_.browser, pictures_, this);
    about.exec();
}

void MainWindow::showResult(const QString& news)
{
    ResultWindow window(game_.setup(), game_.tally(), pictures_, this);
    window.tellOnOpening(news);
    playCue(Cue::award, cues_, platform_.sound);
    window.exec();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    endProgram();
}

// Centred on the screen when first shown; the window is shown only once.
void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        placement_->place();
}

void MainWindow::endProgram()
{
    if (ending_)
        return;
    ending_ = true;
    clockTimer_->stop();
    // The farewell window goes on the screen while this window is still there, and this window
    // hides before the farewell window takes any input: hidden first, it would leave the farewell
    // window without its owner on Wayland.
    FarewellWindow farewell(platform_.browser, pictures_, this);
    farewell.setWindowModality(Qt::ApplicationModal);
    farewell.show();
    hide();
    farewell.exec();
    endAction_();
}

void MainWindow::showCounters()
{
    auto show = [](QLabel* label, int value) {
        label->setText(QString::number(value));
        label->adjustSize();
    };
    if (game_.setup().single) {
        show(singleMoves_, game_.singleScore().moves);
        show(singleFound_, game_.singleScore().found);
        showClock();
    } else {
        player1Moves_->setText(QString::number(game_.player1Score().moves));
        player2Moves_->setText(QString::number(game_.player2Score().moves));
        player1Found_->setText(QString::number(game_.player1Score().found));
        player2Found_->setText(QString::number(game_.player2Score().found));
    }
}

void MainWindow::showClock()
{
    singleTime_->setText(game_.clockText());
}

void MainWindow::showSmileys()
{
    smiley1_->setVisible(game_.player1Marked());
    smiley2_->setVisible(game_.player2Marked());
}

void MainWindow::showSoundSwitch()
{
    const bool on = cues_.isOn();
    soundSwitch_->showState(on, on ? pictures_.soundOnPicture : pictures_.soundOffPicture,
                            on ? texts::switchSoundOffTip() : texts::switchSoundOnTip());
}
