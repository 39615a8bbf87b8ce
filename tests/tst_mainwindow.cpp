// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window driven through its widgets: start-up, the setup dialog, whole games by clicks on
// the cards, the clock, the cues and the end of the program.
#include "MainWindowFixture.h"
#include "TestFiles.h"

#include "game/Clock.h"
#include "game/Dealing.h"
#include "game/Level.h"
#include "pictures/PictureStore.h"
#include "platform/doubles/PlatformDoubles.h"
#include "ui/CardImage.h"
#include "ui/MainWindow.h"
#include "ui/Style.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

struct Fixture : MainWindowFixture {
    // Answers the next setup dialog: mode, level ("L", "G", "S"), names, starter.
    void confirmSetup(bool single, const QString& level, const QString& name1,
                      const QString& name2 = {}, bool player1Starts = true)
    {
        whenModal([=](QWidget* dialog) {
            child<QAbstractButton>(dialog, single ? u"singleButton"_s : u"twoPlayerButton"_s)
                ->click();
            const QString option = level == u"L"   ? u"easyOption"_s
                                   : level == u"S" ? u"hardOption"_s
                                                   : u"mediumOption"_s;
            child<QAbstractButton>(dialog, option)->click();
            if (single) {
                child<QLineEdit>(dialog, u"nameBox"_s)->setText(name1);
            } else {
                child<QLineEdit>(dialog, u"name1Box"_s)->setText(name1);
                child<QLineEdit>(dialog, u"name2Box"_s)->setText(name2);
                child<QAbstractButton>(dialog,
                                       player1Starts ? u"starter1Option"_s : u"starter2Option"_s)
                    ->click();
            }
            child<QAbstractButton>(dialog, u"okButton"_s)->click();
        });
    }

    void cancelSetup()
    {
        whenModal(
            [](QWidget* dialog) { child<QAbstractButton>(dialog, u"cancelButton"_s)->click(); });
    }

    // Closes the next modal window with the button of that name, noting its caption first.
    void closeWith(const QString& button, QString* caption = nullptr)
    {
        whenModal([=](QWidget* w) {
            if (caption)
                *caption = w->windowTitle();
            child<QAbstractButton>(w, button)->click();
        });
    }

    bool faceDown(int card) const
    {
        return this->card(card)->picture().cacheKey() == pictures.cardBack.cacheKey();
    }
};

QString text(QWidget* parent, const char* name)
{
    return child<QLabel>(parent, QString::fromUtf8(name))->text();
}

// Two presses and releases of the left button at points of the window, 100 ms apart, through the
// window system's entry point, so Qt makes the second press a double click as it does for a
// player. (QTest's own clicks are spaced beyond the double-click time.)
void pressTwiceQuickly(QWidget* window, QPoint first, QPoint second)
{
    QWindow* handle = window->windowHandle();
    int time = QTest::lastMouseTimestamp + 1000;
    for (const QPoint& at : {first, second}) {
        const QPointF global = handle->mapToGlobal(at);
        qt_handleMouseEvent(handle, at, global, Qt::LeftButton, Qt::LeftButton,
                            QEvent::MouseButtonPress, {}, time);
        qt_handleMouseEvent(handle, at, global, Qt::NoButton, Qt::LeftButton,
                            QEvent::MouseButtonRelease, {}, time + 20);
        QCoreApplication::processEvents();
        time += 100;
    }
    QTest::lastMouseTimestamp = time + 1000;
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { style::registerEmbeddedFonts(); }
    void startUpShowsMosaicAndWelcome();
    void preparedPicturesLookLikeTheFiles();
    void frameShownFirstEndsTheSame();
    void layoutFollowsTheTwipsGrid_data();
    void layoutFollowsTheTwipsGrid();
    void menuCaptionsAndShortcuts();
    void cancelledFirstSetupKeepsTheMosaic();
    void singlePlayerGameToTheEnd();
    void twoPlayerGameToTheEndWithTally();
    void cuesFollowTheSoundSwitch();
    void startInTheMiddleOfAMove();
    void quickSecondPress_data();
    void quickSecondPress();
    void clockTicksOnWhileAModalWindowIsOpen();
    void clockTickRedrawsTheClockAlone();
    void menuTopTenLeavesTheGameAlone();
    void menuTopTenBeforeAnyGame();
    void endButtonAndTitleBarShowFarewell_data();
    void endButtonAndTitleBarShowFarewell();
};

void TestMainWindow::startUpShowsMosaicAndWelcome()
{
    Fixture f;
    QCOMPARE(f.window.objectName(), u"mainWindow"_s);
    QCOMPARE(f.window.windowTitle(), u"Tamrik's Parilo"_s);
    QCOMPARE(f.window.centralWidget()->size(), QSize(794, 554));
    QHash<qint64, int> faces;
    for (int i = 0; i < boardSize; ++i) {
        CardImage* card = f.card(i);
        QVERIFY(card->isVisible());
        QVERIFY(card->picture().cacheKey() != f.pictures.cardBack.cacheKey());
        ++faces[card->picture().cacheKey()];
    }
    QCOMPARE(faces.size(), 42);
    for (int n : faces)
        QCOMPARE(n, 2);
    const QString welcome = f.welcome()->text();
    QVERIFY(welcome.startsWith(u"Willkommen bei Tamrik's Parilo\n\nKlicke bitte auf < Start >"_s));
    QVERIFY(welcome.endsWith(u"Mitspielers ein.\n\nViel Spaß beim Spiel!"_s));
    QVERIFY(f.welcome()->height() >= f.welcome()->heightForWidth(f.welcome()->width()));
    // The embedded faces stand in for Verdana and MS Sans Serif.
    QCOMPARE(QFontInfo(f.welcome()->font()).family(), u"Parilo Wide"_s);
    QCOMPARE(QFontInfo(f.player1Name()->font()).family(), u"Parilo Sans"_s);
    QVERIFY(!f.singlePanel()->isVisible());
    QVERIFY(!f.twoPlayerPanel()->isVisible());
    QVERIFY(!f.turnBackButton()->isVisible());
    QCOMPARE(f.soundSwitch()->toolTip(), u"Ton ausschalten"_s);
    QCOMPARE(f.startButton()->toolTip(), u"Start oder Neustart bei laufendem Spiel  "_s);
    QCOMPARE(f.endButton()->toolTip(), u".....und TSCHÜSS"_s);
    QVERIFY(f.window.setupWanted() && f.soundSwitch()->isOn());
    QCOMPARE(f.window.latestSetup().level, &Level::easy());
    // Clicking the mosaic changes nothing.
    const qint64 before = f.card(7)->picture().cacheKey();
    f.click(7);
    QCOMPARE(f.card(7)->picture().cacheKey(), before);
    QVERIFY(f.doubles.sound.played.isEmpty());
    // The sound switch names what a click would do.
    QTest::mouseClick(f.soundSwitch(), Qt::LeftButton);
    QVERIFY(!f.soundSwitch()->isOn());
    QCOMPARE(f.soundSwitch()->toolTip(), u"Ton einschalten"_s);
    QCOMPARE(f.soundSwitch()->pixmap().cacheKey(), f.pictures.soundOffPicture.cacheKey());
    QTest::mouseClick(f.soundSwitch(), Qt::LeftButton);
    QVERIFY(f.soundSwitch()->isOn());
    QCOMPARE(f.soundSwitch()->pixmap().cacheKey(), f.pictures.soundOnPicture.cacheKey());
}

// The board with the pictures that the build prepared looks, to the pixel, as it looks with the
// picture files decoded at their own size and stretched by every card: the same mosaic of all 42
// faces over the tiled background, transparent corners included.
void TestMainWindow::preparedPicturesLookLikeTheFiles()
{
    if (!PictureStore::preparedSuit(qGuiApp->devicePixelRatio()))
        QSKIP("the prepared pictures are for screens of ordinary density");
    auto board = [](PictureStore::Images images) {
        QTemporaryDir dir;
        TestPlatform doubles(dir.path(), 11);
        Platform platform = doubles.platform();
        PictureStore pictures(std::move(images));
        MainWindow window(platform, pictures);
        window.show();
        return window.centralWidget()->grab().toImage();
    };
    const QImage fromFiles = board(decodePictureFiles());
    const QImage prepared = board(PictureStore::prepared());
    QCOMPARE(prepared.size(), QSize(794, 554));
    QCOMPARE(prepared, fromFiles);
}

// The program shows the frame before it makes the controls. The window has its final size from
// the start and ends exactly as one built whole: the same pixels, controls shown and hidden, and
// order on Tab.
void TestMainWindow::frameShownFirstEndsTheSame()
{
    QTemporaryDir dir;
    PictureStore pictures;
    TestPlatform wholeDoubles(dir.path(), 11); // the same deal for both
    Platform wholePlatform = wholeDoubles.platform();
    MainWindow whole(wholePlatform, pictures);
    whole.show();
    TestPlatform frameDoubles(dir.path(), 11);
    Platform framePlatform = frameDoubles.platform();
    MainWindow frame(framePlatform, pictures, MainWindow::FrameFirst{});
    QCOMPARE(frame.size(), whole.size());
    frame.show();
    QVERIFY(!frame.centralWidget()->isVisible());
    QCOMPARE(frame.size(), whole.size());
    frame.buildContent();
    QCOMPARE(frame.size(), whole.size());

    auto controls = [](const MainWindow& window) {
        QStringList shown;
        for (const QWidget* w : window.findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"_s))
                shown << w->objectName() + (w->isVisibleTo(&window) ? u" shown"_s : u" hidden"_s);
        shown.sort();
        return shown;
    };
    QCOMPARE(controls(frame), controls(whole));
    auto tabOrder = [](MainWindow& window) {
        QStringList order;
        QWidget* const start = child<QWidget>(window.centralWidget(), u"startButton"_s);
        QWidget* w = start;
        do {
            if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(&window))
                order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != start);
        return order;
    };
    QCOMPARE(tabOrder(frame), tabOrder(whole));
    QCOMPARE(frame.grab().toImage(), whole.grab().toImage());
}

void TestMainWindow::layoutFollowsTheTwipsGrid_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("card 5, lowest of leftmost column") << u"card5"_s << QRect(64, 336, 45, 60);
    QTest::newRow("card 6, top of second column") << u"card6"_s << QRect(112, 16, 45, 60);
    QTest::newRow("card 83, lowest of rightmost column") << u"card83"_s << QRect(688, 336, 45, 60);
    QTest::newRow("sound switch") << u"soundSwitch"_s << QRect(752, 16, 32, 32);
    QTest::newRow("start") << u"startButton"_s << QRect(32, 504, 97, 33);
    QTest::newRow("turn-back") << u"turnBackButton"_s << QRect(304, 496, 225, 41);
    QTest::newRow("end") << u"endButton"_s << QRect(672, 496, 97, 33);
    QTest::newRow("single panel") << u"singlePanel"_s << QRect(64, 432, 665, 41);
    QTest::newRow("two-player panel") << u"twoPlayerPanel"_s << QRect(64, 408, 681, 81);
}

void TestMainWindow::layoutFollowsTheTwipsGrid()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    Fixture f;
    QCOMPARE(f.window.centralWidget()->findChild<QWidget*>(name)->geometry(), geometry);
}

void TestMainWindow::menuCaptionsAndShortcuts()
{
    Fixture f;
    struct Entry {
        const char* name;
        QString caption;
        QKeySequence shortcut;
    };
    const Entry entries[] = {
        {"setupAction", u"Name u. Schwierigkeitsgrad"_s, {}},
        {"easyListAction", u"Leicht        ( 18 Bildpaare)"_s, QKeySequence(u"Ctrl+F1"_s)},
        {"mediumListAction", u"Mittel         (30 Bildpaare)"_s, QKeySequence(u"Ctrl+F2"_s)},
        {"hardListAction", u"Schwer      (42 Bildpaare)"_s, QKeySequence(u"Ctrl+F3"_s)},
        {"helpAction", u"Hilfe"_s, QKeySequence(u"F1"_s)},
        {"aboutAction", u"About"_s, {}},
    };
    for (const Entry& e : entries) {
        auto* action = f.window.findChild<QAction*>(QString::fromUtf8(e.name));
        QVERIFY2(action, e.name);
        QCOMPARE(action->text(), e.caption);
        QCOMPARE(action->shortcut(), e.shortcut);
    }
    QCOMPARE(f.window.findChild<QMenu*>(u"topTenMenu"_s)->title(), u"TOP TEN Liste anzeigen"_s);
    QCOMPARE(f.window.findChild<QMenu*>(u"helpMenu"_s)->title(), u"Hilfe"_s);
    // F1 opens the help before any game: its first page is answered with Cancel.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QTest::keyClick(&f.window, Qt::Key_F1);
    QCOMPARE(f.doubles.messages.calls.size(), 1);
    QCOMPARE(f.doubles.messages.calls[0].title, u"Kurzanleitung Tamrik's Parilo  Seite 1"_s);
}

void TestMainWindow::cancelledFirstSetupKeepsTheMosaic()
{
    Fixture f;
    const qint64 card0 = f.card(0)->picture().cacheKey();
    f.cancelSetup();
    f.startButton()->click();
    QVERIFY(!f.window.setupDialog()); // unloaded
    QCOMPARE(f.card(0)->picture().cacheKey(), card0);
    QVERIFY(f.welcome()->isVisible());
    QVERIFY(f.window.setupWanted());
    QCOMPARE(f.window.latestSetup().level, &Level::easy());
    bool opened = false;
    whenModal([&](QWidget* dialog) {
        opened = dialog->objectName() == u"setupDialog";
        child<QAbstractButton>(dialog, u"cancelButton"_s)->click();
    });
    QVERIFY(makeActive(&f.window));
    QTest::keyClick(&f.window, Qt::Key_S, Qt::AltModifier); // Alt+S presses START
    QTRY_VERIFY(opened); // an access key presses its button with a short animation
}

void TestMainWindow::singlePlayerGameToTheEnd()
{
    Fixture f;
    f.confirmSetup(true, u"L"_s, u"Anna"_s);
    f.startButton()->click();
    QVERIFY(!f.welcome()->isVisible());
    QCOMPARE(f.window.windowTitle(),
             u"Tamrik's Parilo"_s + QString(40, u' ') + u"Anna spielt 18 Bildpaare"_s);
    QVERIFY(f.singlePanel()->isVisible());
    QVERIFY(!f.twoPlayerPanel()->isVisible());
    QCOMPARE(text(f.singlePanel(), "singleTime"), u"00:00:00"_s);
    QCOMPARE(f.turnBackButton()->text(), u"Umdrehen"_s);
    for (int i = 0; i < 84; ++i) {
        const bool inPlay = i >= 24 && i < 60;
        QCOMPARE(f.card(i)->isVisible(), inPlay);
        if (inPlay)
            QVERIFY(f.faceDown(i));
    }
    QVERIFY(f.clockTimer()->isActive());
    for (int i = 0; i < 23; ++i)
        f.window.game().tick();
    QCOMPARE(text(f.singlePanel(), "singleTime"), u"00:02:3"_s);

    // A miss, turned back by the button; another, turned back by a face-up card.
    f.click(f.cardsOf(0).first);
    f.click(f.cardsOf(1).first);
    QVERIFY(f.turnBackButton()->isVisible());
    QTest::mouseDClick(f.card(f.cardsOf(1).first),
                       Qt::LeftButton); // the second press of a double click is no click
    QVERIFY(f.turnBackButton()->isVisible());
    f.click(f.cardsOf(2).first); // ignored while the miss is on show
    QVERIFY(f.faceDown(f.cardsOf(2).first));
    f.turnBackButton()->click();
    QVERIFY(f.faceDown(f.cardsOf(0).first) && f.faceDown(f.cardsOf(1).first));
    f.click(f.cardsOf(0).first);
    f.click(f.cardsOf(0).second);
    f.click(f.cardsOf(1).first);
    f.click(f.cardsOf(2).first);
    f.click(f.cardsOf(0).first); // a found card presses the turn-back
    QVERIFY(!f.turnBackButton()->isVisible());
    QVERIFY(f.faceDown(f.cardsOf(2).first));
    QCOMPARE(text(f.singlePanel(), "singleMoves"), u"3"_s);
    QCOMPARE(text(f.singlePanel(), "singleFound"), u"1"_s);

    QString caption;
    f.closeWith(u"okButton"_s, &caption);
    for (int p = 1; p < 18; ++p) {
        f.click(f.cardsOf(p).first);
        f.click(f.cardsOf(p).second);
    }
    QCOMPARE(text(f.singlePanel(), "singleMoves"), u"20"_s);
    QCOMPARE(text(f.singlePanel(), "singleFound"), u"18"_s);
    QVERIFY(!f.clockTimer()->isActive());
    QVERIFY(caption.startsWith(u"BRAVO   Anna !! Glückwunsch  zum 1. Platz"_s));
    QCOMPARE(readBytes(f.dir.filePath(u"HSCLeicht.HSC"_s)),
             QByteArray("020/00:02:3/05.03.07/Anna/\r\n"));
    // The finished board stays on show and ignores clicks.
    f.click(f.cardsOf(3).first);
    QVERIFY(!f.faceDown(f.cardsOf(3).first));
    QVERIFY(!f.turnBackButton()->isVisible());
}

void TestMainWindow::twoPlayerGameToTheEndWithTally()
{
    Fixture f;
    f.confirmSetup(false, u"L"_s, u"Rot"_s, u"WWWWWWWWWW"_s, false);
    f.startButton()->click();
    QCOMPARE(f.window.windowTitle(), u"Tamrik's Parilo"_s + QString(30, u' ')
                                         + u"Rot und WWWWWWWWWW spielen 18 Bildpaare"_s);
    QVERIFY(f.twoPlayerPanel()->isVisible());
    QCOMPARE(f.turnBackButton()->text(), u"Umdrehen/Spielerwechsel"_s);
    QCOMPARE(f.player1Name()->text(), u"Rot"_s);
    QCOMPARE(f.player2Name()->text(), u"WWWWWWWWWW"_s);
    // A name of ten wide letters is shown whole, in a smaller size.
    QVERIFY(f.player2Name()->fontMetrics().horizontalAdvance(u"WWWWWWWWWW"_s)
            <= f.player2Name()->width());
    QCOMPARE(f.player1Name()->font().pointSizeF(), 13.5);
    QVERIFY(!f.smiley1()->isVisible() && f.smiley2()->isVisible());

    // Player 2 misses; the smiley moves to player 1 only when the cards are turned back.
    f.click(f.cardsOf(0).first);
    f.click(f.cardsOf(1).first);
    QVERIFY(f.smiley2()->isVisible());
    f.turnBackButton()->click();
    QVERIFY(f.smiley1()->isVisible() && !f.smiley2()->isVisible());
    // Player 1 finds every pair.
    QString caption;
    QString p1, p2;
    whenModal([&](QWidget* w) {
        caption = w->windowTitle();
        p1 = text(w, "player1Wins");
        p2 = text(w, "player2Wins");
        child<QAbstractButton>(w, u"okButton"_s)->click();
    });
    for (int p = 0; p < 18; ++p) {
        f.click(f.cardsOf(p).first);
        f.click(f.cardsOf(p).second);
    }
    QCOMPARE(f.player1Moves()->text(), u"18"_s);
    QCOMPARE(f.player1Found()->text(), u"18"_s);
    QCOMPARE(f.player2Moves()->text(), u"1"_s);
    QCOMPARE(f.player2Found()->text(), u"0"_s);
    QCOMPARE(caption, QString(37, u' ') + u"Spielstand"_s);
    QCOMPARE(p1, u"1"_s);
    QCOMPARE(p2, u"0"_s);
    QVERIFY(!QFile::exists(f.dir.filePath(u"HSCLeicht.HSC"_s))); // two players never enter a list

    // The next start without the dialog: player 1 begins, the tally stays.
    NoModalWindow noDialog;
    f.startButton()->click();
    QCOMPARE(noDialog.opened(), QString());
    QVERIFY(f.window.game().player1ToMove());
    QVERIFY(f.smiley1()->isVisible());
    QCOMPARE(f.window.game().tally().player1, 1);
    QCOMPARE(f.player1Moves()->text(), u"0"_s);
}

void TestMainWindow::cuesFollowTheSoundSwitch()
{
    Fixture f;
    f.confirmSetup(false, u"L"_s, u"A"_s, u"B"_s);
    f.startButton()->click();
    f.click(f.cardsOf(0).first);
    f.click(f.cardsOf(0).second);
    QCOMPARE(f.doubles.sound.played, (QStringList{u"pop"_s, u"pop"_s, u"yeah"_s}));
    QTest::mouseClick(f.soundSwitch(), Qt::LeftButton);
    f.doubles.sound.played.clear();
    QStringList playedWhileOpen;
    whenModal([&](QWidget* w) {
        playedWhileOpen = f.doubles.sound.played;
        child<QAbstractButton>(w, u"okButton"_s)->click();
    });
    for (int p = 1; p < 18; ++p) {
        f.click(f.cardsOf(p).first);
        f.click(f.cardsOf(p).second);
    }
    // With sound off only the result window's own applause is heard, while it is open.
    QCOMPARE(playedWhileOpen, QStringList{u"applause"_s});
    QCOMPARE(f.doubles.sound.played, QStringList{u"applause"_s});
}

void TestMainWindow::startInTheMiddleOfAMove()
{
    Fixture f;
    f.confirmSetup(true, u"G"_s, u"Max"_s);
    f.startButton()->click();
    f.click(f.cardsOf(0).first);
    f.click(f.cardsOf(1).first);
    QVERIFY(f.turnBackButton()->isVisible());
    NoModalWindow noDialog;
    f.startButton()->click(); // no dialog: a new board of the same level at once
    QCOMPARE(noDialog.opened(), QString());
    QVERIFY(!f.turnBackButton()->isVisible());
    QCOMPARE(text(f.singlePanel(), "singleMoves"), u"0"_s);
    QCOMPARE(text(f.singlePanel(), "singleTime"), u"00:00:00"_s);
    for (int i = 12; i < 72; ++i)
        QVERIFY(f.faceDown(i));
    f.click(f.cardsOf(5).first);
    f.click(f.cardsOf(5).second);
    QCOMPARE(text(f.singlePanel(), "singleFound"), u"1"_s);
}

void TestMainWindow::quickSecondPress_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<QPoint>("firstAt"); // in the card
    QTest::addColumn<int>("second");
    QTest::addColumn<QPoint>("secondAt");
    // Cards lie 3 px apart across and 4 px down.
    QTest::newRow("right edge, then the left edge of the next card")
        << 24 << QPoint(44, 30) << 30 << QPoint(0, 30);
    QTest::newRow("bottom edge, then the top edge of the card below")
        << 24 << QPoint(22, 59) << 25 << QPoint(22, 0);
    QTest::newRow("the same card twice") << 24 << QPoint(22, 30) << 24 << QPoint(23, 30);
}

// A quick second press on another card is a click of its own; on the same card it is swallowed,
// so that it cannot turn back a miss the player has not yet seen.
void TestMainWindow::quickSecondPress()
{
    QFETCH(int, first);
    QFETCH(QPoint, firstAt);
    QFETCH(int, second);
    QFETCH(QPoint, secondAt);
    Fixture f;
    f.confirmSetup(true, u"L"_s, u"Anna"_s);
    f.startButton()->click();
    auto at = [&](int card, QPoint point) { return f.card(card)->mapTo(&f.window, point); };
    // An earlier card of another pair, so that the two quick presses can complete a miss.
    const int pairOfFirst = f.window.game().deal()[static_cast<std::size_t>(first - 24)];
    int earlier = 24;
    while (earlier == first || earlier == second
           || f.window.game().deal()[static_cast<std::size_t>(earlier - 24)] == pairOfFirst)
        ++earlier;
    const bool sameCard = first == second;
    if (sameCard)
        f.click(earlier);

    pressTwiceQuickly(&f.window, at(first, firstAt), at(second, secondAt));
    QVERIFY(!f.faceDown(first));
    QVERIFY(!f.faceDown(second));
    QCOMPARE(text(f.singlePanel(), "singleMoves"), u"1"_s);
    if (sameCard)
        QVERIFY(f.turnBackButton()->isVisible()); // the miss is still on show
}

void TestMainWindow::clockTicksOnWhileAModalWindowIsOpen()
{
    Fixture f;
    f.confirmSetup(true, u"S"_s, u"Uhr"_s);
    f.startButton()->click();
    bool ticked = false;
    whenModal([&](QWidget* about) {
        const std::int32_t before = f.window.game().clock().ticks();
        // The real 100 ms timer, delivered by the About window's own event loop.
        ticked = QTest::qWaitFor([&] { return f.window.game().clock().ticks() > before; }, 5000);
        child<QAbstractButton>(about, u"okButton"_s)->click();
    });
    f.window.findChild<QAction*>(u"aboutAction"_s)->trigger();
    QVERIFY(ticked);
    QCOMPARE(text(f.singlePanel(), "singleTime"), f.window.game().clockText());
}

// The clock changes ten times a second, so a tick redraws its label alone: the label's box holds
// every time it can show, and it fills the box in exactly the colour of the panel beneath.
void TestMainWindow::clockTickRedrawsTheClockAlone()
{
    Fixture f;
    f.confirmSetup(true, u"S"_s, u"Uhr"_s);
    f.startButton()->click();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QLabel* clock = f.singleTime();
    QWidget* panel = f.singlePanel();

    struct PaintCounter : QObject {
        QHash<QObject*, int> paints;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            paints[watched] += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    for (QWidget* w : {static_cast<QWidget*>(clock), panel, f.window.centralWidget()})
        w->installEventFilter(&counter);
    QCoreApplication::processEvents();
    counter.paints.clear();
    f.window.game().tick();
    QTRY_COMPARE(counter.paints.value(clock), 1);
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints.value(panel), 0);
    QCOMPARE(counter.paints.value(f.window.centralWidget()), 0);

    const QImage filled = panel->grab().toImage();
    clock->setAutoFillBackground(false);
    QCOMPARE(panel->grab().toImage(), filled);

    QStringList times{clockStartText};
    for (char16_t digit = u'0'; digit <= u'9'; ++digit)
        times << u"%1%1:%1%1:%1"_s.arg(QChar(digit));
    for (const QString& time : times) {
        clock->setText(time);
        QVERIFY2(clock->sizeHint().width() <= clock->width(), qPrintable(time));
        QCOMPARE(clock->sizeHint().height(), clock->height());
    }
}

void TestMainWindow::menuTopTenLeavesTheGameAlone()
{
    Fixture f;
    writeBytes(f.dir.filePath(u"HSCBeides.HSC"_s), "045/02:13:7/05.03.07/Spieler/\r\n");
    f.confirmSetup(true, u"L"_s, u"Anna"_s);
    f.startButton()->click();
    f.click(f.cardsOf(0).first);

    QString caption;
    int lines = -1;
    int selected = -1;
    whenModal([&](QWidget* w) {
        caption = w->windowTitle();
        auto* list = child<QListWidget>(w, u"list"_s);
        lines = list->count();
        selected = static_cast<int>(list->selectedItems().size());
        child<QAbstractButton>(w, u"okButton"_s)->click();
    });
    QVERIFY(makeActive(&f.window));
    QTest::keyClick(&f.window, Qt::Key_F2, Qt::ControlModifier);
    QCOMPARE(caption, u"TOP TEN für die Spielstärke   :  Mittel (30 Bildpaare)"_s);
    QCOMPARE(lines, 1);
    QCOMPARE(selected, 0);
    // The setup keeps its level, the dialog its selection, and the game goes on where it was.
    QCOMPARE(f.window.game().setup().level, &Level::easy());
    QCOMPARE(f.window.latestSetup().level, &Level::easy());
    QCOMPARE(f.window.setupDialog()->choice().level, &Level::easy());
    QVERIFY(f.clockTimer()->isActive());
    f.click(f.cardsOf(0).second);
    QCOMPARE(text(f.singlePanel(), "singleFound"), u"1"_s);
    QCOMPARE(f.doubles.sound.played, (QStringList{u"pop"_s, u"pop"_s, u"yeah"_s}));
}

void TestMainWindow::menuTopTenBeforeAnyGame()
{
    Fixture f;
    NoModalWindow noList;
    f.window.findChild<QAction*>(u"hardListAction"_s)->trigger();
    QCOMPARE(noList.opened(), QString());
    QCOMPARE(f.doubles.messages.calls.size(), 1);
    QCOMPARE(f.doubles.messages.calls[0].text, u"Hier wurde noch kein Spiel eingetragen !"_s);
    QCOMPARE(f.doubles.messages.calls[0].title, u"SORRY"_s);
    QCOMPARE(readBytes(f.dir.filePath(u"HSCSchwer.HSC"_s)), QByteArray("LEER\r\n"));
    // The list is found by its level alone: no setup dialog is made for it, and the setup keeps
    // its level.
    QVERIFY(!f.window.setupDialog());
    QCOMPARE(f.window.latestSetup().level, &Level::easy());
    QVERIFY(f.welcome()->isVisible());
}

void TestMainWindow::endButtonAndTitleBarShowFarewell_data()
{
    QTest::addColumn<bool>("byTitleBar");
    QTest::newRow("end button") << false;
    QTest::newRow("title bar") << true;
}

void TestMainWindow::endButtonAndTitleBarShowFarewell()
{
    QFETCH(bool, byTitleBar);
    Fixture f;
    // The farewell window goes on the screen while its owner is still there (on Wayland a window
    // shown over a hidden owner has none), and the owner hides before the farewell takes input.
    struct ShowWatch : QObject {
        QWidget* owner = nullptr;
        bool shown = false;
        bool ownerShownThen = false;
        // Only the first Show counts: Qt 6.8's exec() sends a second one to a window already shown.
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show && watched->objectName() == u"farewellWindow"_s
                && !shown) {
                shown = true;
                ownerShownThen = owner->isVisible();
            }
            return false;
        }
    } watch;
    watch.owner = &f.window;
    qApp->installEventFilter(&watch);
    bool mainHidden = false;
    bool owned = false;
    whenModal([&](QWidget* w) {
        QCOMPARE(w->objectName(), u"farewellWindow"_s);
        mainHidden = !f.window.isVisible();
        owned = w->windowHandle()->transientParent() == f.window.windowHandle();
        child<QAbstractButton>(w, u"byeButton"_s)->click();
    });
    if (byTitleBar)
        f.window.close();
    else
        f.endButton()->click();
    qApp->removeEventFilter(&watch);
    QVERIFY(watch.ownerShownThen);
    QVERIFY(mainHidden);
    QVERIFY(owned);
    QVERIFY(f.ended);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
