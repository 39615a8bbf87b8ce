// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Play without a mouse and with a screen reader: the tab chain, the board's cursor, turning cards
// with Space, whole games by keys alone, what QAccessible tells a screen reader (names, roles,
// states, events), and the focus frame as drawn.
#include "MainWindowFixture.h"
#include "TestFiles.h"

#include "game/Dealing.h"
#include "game/Level.h"
#include "pictures/FaceNames.h"
#include "pictures/PictureStore.h"
#include "platform/MessageBox.h"
#include "platform/doubles/PlatformDoubles.h"
#include "ui/Board.h"
#include "ui/CardImage.h"
#include "ui/FocusRing.h"
#include "ui/GameInWords.h"
#include "ui/MainWindow.h"
#include "ui/Style.h"
#include "ui/TopTenWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qwindowsysteminterface.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Relative luminance and contrast ratio as the web content guidelines define them.
double luminance(QRgb rgb)
{
    auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb))
           + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a screen reader was told while a test ran.
struct Told {
    QAccessible::Event type;
    QObject* object;
    QString name;
    QString description;
    QAccessible::State changed;
    QAccessible::Id id;   // which interface told it: a new one is a new object to a screen reader
    bool focused = false; // the object had the focus when it was told
    int child = -1;       // the child of the object that it tells of
};
QList<Told> told;

void record(QAccessibleEvent* event)
{
    const QAccessible::Event type = event->type();
    static const QList<QAccessible::Event> kept = {
        QAccessible::NameChanged,    QAccessible::DescriptionChanged,
        QAccessible::StateChanged,   QAccessible::Focus,
        QAccessible::TextCaretMoved, QAccessible::TextSelectionChanged};
    if (!kept.contains(type))
        return;
    QAccessibleInterface* iface = event->accessibleInterface();
    QAccessible::State changed;
    if (type == QAccessible::StateChanged)
        changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    told.append({type, event->object(), iface ? iface->text(QAccessible::Name) : QString(),
                 iface ? iface->text(QAccessible::Description) : QString(), changed,
                 iface ? QAccessible::uniqueId(iface) : 0, iface && iface->state().focused,
                 event->child()});
}

QAccessibleInterface* a11y(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// A key as a player presses it, at the widget that has the keyboard focus in that window.
void press(QWidget* window, const QKeySequence& key)
{
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key[0].key(), key[0].keyboardModifiers());
}

void type(QWidget* window, const QString& text)
{
    QTest::keyClicks(window->focusWidget(), text);
}

// Presses Tab until the keyboard focus is on target; false if it never gets there.
bool tabTo(QWidget* window, QWidget* target)
{
    for (int i = 0; i < 40 && window->focusWidget() != target; ++i)
        press(window, QKeySequence(Qt::Key_Tab));
    return window->focusWidget() == target;
}

struct Fixture : MainWindowFixture {
    Fixture()
    {
        activate();
        told.clear();
    }
    // The offscreen platform has no window manager to give the main window back its activation
    // when a modal window closes.
    void activate()
    {
        if (!makeActive(&window))
            qFatal("the main window never became active");
    }

    FocusRing* boardRing() { return board().findChild<FocusRing*>(); }
    void press(const QKeySequence& key) { ::press(&window, key); }

    // A game dealt at once, as a start without the setup dialog deals it.
    void deal(const Level& level, bool single)
    {
        window.startGame({single, &level, u"Anna"_s, u"Rot"_s, u"Blau"_s, true}, true);
    }

    // START pressed with Space, and the setup dialog filled in with keys alone.
    void startByKeys(bool single, int levelSteps, const QString& name1, const QString& name2 = {})
    {
        whenModal([=](QWidget* dialog) {
            makeActive(dialog);
            // A failed step cancels the dialog, so that the test goes on.
            const auto cancel = qScopeGuard([dialog] {
                if (dialog->isVisible())
                    child<QAbstractButton>(dialog, u"cancelButton"_s)->click();
            });
            auto option = [dialog](const char* name) {
                return child<QAbstractButton>(dialog, QString::fromUtf8(name));
            };
            QVERIFY(tabTo(dialog, option("easyOption")));
            for (int i = 0; i < levelSteps; ++i)
                ::press(dialog, QKeySequence(Qt::Key_Down));
            // Tab reaches the pair of mode buttons, an arrow key goes from one to the other.
            QVERIFY(tabTo(dialog, option("singleButton")));
            if (!single)
                ::press(dialog, QKeySequence(Qt::Key_Right));
            QCOMPARE(dialog->focusWidget(), option(single ? "singleButton" : "twoPlayerButton"));
            ::press(dialog, QKeySequence(Qt::Key_Space));
            type(dialog, name1);
            if (single) {
                ::press(dialog, QKeySequence(Qt::Key_Return));
                return;
            }
            ::press(dialog, QKeySequence(Qt::Key_Tab));
            type(dialog, name2);
            QVERIFY(tabTo(dialog, option("starter1Option")));
            ::press(dialog, QKeySequence(Qt::Key_Space));
            QVERIFY(tabTo(dialog, option("okButton")));
            ::press(dialog, QKeySequence(Qt::Key_Space));
        });
        if (!tabTo(&window, startButton()))
            qFatal("START cannot be reached with Tab");
        press(QKeySequence(Qt::Key_Space));
        activate();
    }

    // The cursor moved to a card with the arrow keys, and Space pressed there.
    void goTo(int target)
    {
        for (int i = 0; i < boardColumns && cardColumn(board().cursor()) != cardColumn(target); ++i)
            press(QKeySequence(Qt::Key_Right));
        for (int i = 0; i < boardRows && cardRow(board().cursor()) != cardRow(target); ++i)
            press(QKeySequence(Qt::Key_Down));
    }
    void turn(int target)
    {
        goTo(target);
        press(QKeySequence(Qt::Key_Space));
    }

    // Everything a player sees or hears change when a card is turned.
    QStringList snapshot() const
    {
        QStringList faces;
        for (int i = 0; i < 84; ++i)
            faces << QString::number(window.game().shownFace(i));
        return {faces.join(u' '),
                doubles.sound.played.join(u' '),
                singleMoves()->text(),
                singleFound()->text(),
                player1Moves()->text() + u'/' + player1Found()->text(),
                player2Moves()->text() + u'/' + player2Found()->text(),
                turnBackButton()->isVisible() ? u"Umdrehen"_s : u"-"_s,
                smiley1()->isVisible() ? u"Smiley 1"_s : u"Smiley 2"_s};
    }
};

// What was last heard where the player is: the card under the cursor taking the focus, with its
// name and the news of the moment ("name | news").
QString lastHeard()
{
    for (auto t = told.crbegin(); t != told.crend(); ++t)
        if (t->type == QAccessible::Focus && qobject_cast<CardImage*>(t->object))
            return t->description.isEmpty() ? t->name : t->name + u" | "_s + t->description;
    return {};
}

// Every visible part of a window that a screen reader would name, without a name.
void collectUnnamed(QAccessibleInterface* iface, const QString& path, QStringList& unnamed)
{
    if (!iface || iface->state().invisible)
        return;
    static const QList<QAccessible::Role> named = {
        QAccessible::Button,   QAccessible::CheckBox, QAccessible::RadioButton,
        QAccessible::Graphic,  QAccessible::List,     QAccessible::EditableText,
        QAccessible::Grouping, QAccessible::MenuItem, QAccessible::StaticText,
        QAccessible::Dialog,   QAccessible::Window};
    // Items of a list have no object of their own.
    const QString here =
        path + u'/'
        + (iface->object() ? iface->object()->objectName() : QString::number(iface->role(), 16));
    if (named.contains(iface->role()) && iface->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << here;
    for (int i = 0; i < iface->childCount(); ++i)
        collectUnnamed(iface->child(i), here, unnamed);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        style::registerEmbeddedFonts();
        QAccessible::installUpdateHandler(record);
        // As a screen reader would: without one, Qt tells nobody anything.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
    }

    void tabChainJoinsBoardAndSwitch();
    void startPutsTheFocusOnTheBoard_data();
    void startPutsTheFocusOnTheBoard();
    void cursorMovesOverTheCardsInPlay_data();
    void cursorMovesOverTheCardsInPlay();
    void spaceTurnsCardsLikeAClick_data();
    void spaceTurnsCardsLikeAClick();
    void wholeGamesByKeysAlone_data();
    void wholeGamesByKeysAlone();
    void soundSwitchByKeysAndScreenReader();
    void boardAndCountersAsAScreenReaderSeesThem();
    void everyControlHasAName_data();
    void everyControlHasAName();
    void changesAreAnnounced();
    void nothingChangesUnderTheScreenReader();
    void altReachesTheMenuOnce_data();
    void altReachesTheMenuOnce();
    void f10OpensTheMenu();
    void menuEntriesTellTheirShortcuts();
    void messageTextReadLineByLine();
    void nameBoxesReadWhole();
    void focusRingStandsOut_data();
    void focusRingStandsOut();
    void enterPressesTheWindowsButtons_data();
    void enterPressesTheWindowsButtons();
    void timeInWords_data();
    void timeInWords();
    void statusOnDemand();
    void keysThatDoNothingAreAnswered();
    void jumpToFaceDownCards();
    void welcomeReadWithStart();
    void fullNameBoxAnswers();
};

void TestAccessibility::tabChainJoinsBoardAndSwitch()
{
    Fixture f;
    QWidget* const board = &f.board();
    QCOMPARE(f.window.focusWidget(), f.startButton());
    QList<QWidget*> chain;
    for (int i = 0; i < 4; ++i) {
        f.press(QKeySequence(Qt::Key_Tab));
        chain << f.window.focusWidget();
    }
    QCOMPARE(chain, (QList<QWidget*>{f.endButton(), board, f.soundSwitch(), f.startButton()}));

    // With a miss on show the turn-back button takes its place between ENDE and the board.
    f.deal(Level::easy(), true);
    f.click(f.cardsOf(0).first);
    f.click(f.cardsOf(1).first);
    f.startButton()->setFocus();
    chain.clear();
    for (int i = 0; i < 3; ++i) {
        f.press(QKeySequence(Qt::Key_Tab));
        chain << f.window.focusWidget();
    }
    QCOMPARE(chain, (QList<QWidget*>{f.endButton(), f.turnBackButton(), board}));
    f.press(QKeySequence(Qt::Key_Backtab));
    QCOMPARE(f.window.focusWidget(), f.turnBackButton());
}

void TestAccessibility::startPutsTheFocusOnTheBoard_data()
{
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("START pressed with Space") << true;
    QTest::newRow("START clicked") << false;
}

void TestAccessibility::startPutsTheFocusOnTheBoard()
{
    QFETCH(bool, byKeys);
    Fixture f;
    if (byKeys) {
        f.startByKeys(true, 1, u"Anna"_s);
    } else {
        whenModal([](QWidget* dialog) {
            child<QAbstractButton>(dialog, u"singleButton"_s)->click();
            child<QAbstractButton>(dialog, u"mediumOption"_s)->click();
            child<QLineEdit>(dialog, u"nameBox"_s)->setText(u"Anna"_s);
            child<QAbstractButton>(dialog, u"okButton"_s)->click();
        });
        QTest::mouseClick(f.startButton(), Qt::LeftButton);
        f.activate();
    }
    QCOMPARE(f.window.game().setup().level, &Level::medium());
    // No Tab needed: the board has the focus, its cursor on the first card of the level.
    QCOMPARE(QApplication::focusWidget(), &f.board());
    QCOMPARE(f.board().cursor(), 12);
    QCOMPARE(f.boardRing()->isVisible(), byKeys);
    if (byKeys)
        return;

    // A mouse player sees nothing of it: the board looks the same with and without the focus.
    const QRect area = f.board().playArea().adjusted(-8, -8, 8, 8);
    const QImage focused = f.window.centralWidget()->grab(area).toImage();
    f.endButton()->setFocus();
    QCOMPARE(f.window.centralWidget()->grab(area).toImage(), focused);
    // A key in the window shows the cursor, a click puts it away again.
    f.board().setFocus();
    f.press(QKeySequence(Qt::Key_Right));
    QVERIFY(f.boardRing()->isVisible());
    QCOMPARE(f.board().cursor(), 18);
    f.click(40);
    QVERIFY(!f.boardRing()->isVisible());
    QCOMPARE(f.board().cursor(), 40); // the clicked card takes the cursor
}

void TestAccessibility::cursorMovesOverTheCardsInPlay_data()
{
    QTest::addColumn<int>("cardCount");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");

    QTest::newRow("there and back") << 36 << u"Right, Left"_s << 1 << 1;
    QTest::newRow("right") << 36 << u"Right, Right"_s << 1 << 3;
    QTest::newRow("left wraps to the last column in play") << 36 << u"Left"_s << 1 << 6;
    QTest::newRow("right wraps over the columns outside the level")
        << 36 << u"End, Right"_s << 1 << 1;
    QTest::newRow("up wraps to the bottom row") << 36 << u"Up"_s << 6 << 1;
    QTest::newRow("down wraps to the top row") << 60 << u"Up, Down"_s << 1 << 1;
    QTest::newRow("home and end stay in the row") << 60 << u"Down, End"_s << 2 << 10;
    QTest::newRow("home") << 60 << u"Down, End, Left, Home"_s << 2 << 1;
    QTest::newRow("ctrl+end: the last card") << 84 << u"Ctrl+End"_s << 6 << 14;
    QTest::newRow("ctrl+home: the first card") << 84 << u"Down, Right, Ctrl+Home"_s << 1 << 1;
    QTest::newRow("all fourteen columns") << 84 << u"Left, Left"_s << 1 << 13;
}

void TestAccessibility::cursorMovesOverTheCardsInPlay()
{
    QFETCH(int, cardCount);
    QFETCH(QString, keys);
    QFETCH(int, row);
    QFETCH(int, column);
    Fixture f;
    f.deal(*Level::forCardCount(cardCount), true);
    QCOMPARE(f.window.focusWidget(), &f.board());
    for (const QString& key : keys.split(u", "_s, Qt::SkipEmptyParts))
        f.press(QKeySequence(key));

    const int index = (levelOffset(cardCount) / boardRows + column - 1) * boardRows + row - 1;
    QCOMPARE(f.board().cursor(), index);
    QAccessibleInterface* focused = a11y(&f.board())->focusChild();
    QVERIFY(focused);
    QCOMPARE(focused->object(), f.card(index));
    QVERIFY(focused->state().focused);
    QCOMPARE(focused->text(QAccessible::Name),
             u"verdeckt, Reihe %1, Spalte %2"_s.arg(row).arg(column));
    // The frame lies around the card under the cursor.
    QCOMPARE(f.boardRing()->geometry(),
             f.card(index)->geometry().adjusted(-FocusRing::width, -FocusRing::width,
                                                FocusRing::width, FocusRing::width));
    QVERIFY(f.boardRing()->isVisible());
    // A screen reader follows the cursor: the card is the last to be told it has the focus.
    auto lastFocus = [] {
        for (auto t = told.crbegin(); t != told.crend(); ++t)
            if (t->type == QAccessible::Focus)
                return t->object;
        return static_cast<QObject*>(nullptr);
    };
    QTRY_COMPARE(lastFocus(), f.card(index));
}

void TestAccessibility::spaceTurnsCardsLikeAClick_data()
{
    QTest::addColumn<bool>("single");
    QTest::addColumn<QString>("counters"); // moves, pairs; player 1 and player 2 moves/pairs
    QTest::newRow("single player") << true << u"3 1 0/0 0/0"_s;
    QTest::newRow("two players") << false << u"0 0 1/0 2/1"_s;
}

void TestAccessibility::spaceTurnsCardsLikeAClick()
{
    QFETCH(bool, single);
    QFETCH(QString, counters);
    // Pairs 0 to 3, first or second card: the same card twice, a miss, a face-down card while
    // the miss is on show, a face-up card that turns it back, a pair, a found card, another miss
    // turned back by a found card.
    const QList<std::pair<int, bool>> steps = {{0, true}, {0, true}, {1, true},  {2, true},
                                               {1, true}, {0, true}, {0, false}, {0, false},
                                               {2, true}, {3, true}, {0, true},  {3, true}};
    auto play = [&](bool byKeys) {
        Fixture f;
        f.deal(Level::medium(), single);
        QList<QStringList> seen{f.snapshot()};
        for (auto [pair, first] : steps) {
            const auto cards = f.cardsOf(pair);
            const int target = first ? cards.first : cards.second;
            if (byKeys)
                f.turn(target);
            else
                f.click(target);
            seen << f.snapshot();
        }
        return seen;
    };
    const QList<QStringList> byKeys = play(true);
    QCOMPARE(byKeys, play(false));
    // And the keys did play: three moves, one pair.
    QCOMPARE(byKeys.last().mid(2, 4).join(u' '), counters);
}

void TestAccessibility::wholeGamesByKeysAlone_data()
{
    QTest::addColumn<bool>("single");
    QTest::newRow("single player") << true;
    QTest::newRow("two players") << false;
}

void TestAccessibility::wholeGamesByKeysAlone()
{
    QFETCH(bool, single);
    Fixture f;
    f.startByKeys(single, 0, u"Rot"_s, u"Blau"_s);
    QCOMPARE(f.window.game().setup().level, &Level::easy());
    QCOMPARE(f.window.game().setup().single, single);
    QCOMPARE(f.window.focusWidget(), &f.board());

    // A miss, turned back with Space on one of its cards.
    f.turn(f.cardsOf(0).first);
    f.turn(f.cardsOf(1).first);
    QVERIFY(f.turnBackButton()->isVisible());
    f.press(QKeySequence(Qt::Key_Space));
    QVERIFY(!f.turnBackButton()->isVisible());

    QString result;
    QStringList names; // what a screen reader calls the window, at first and after the banner moved
    int lineTold = -2; // the line of the TOP TEN list told when the list has the focus
    QString lineInWords;
    whenModal([&](QWidget* w) {
        makeActive(w);
        result = w->objectName();
        names << a11y(w)->text(QAccessible::Name);
        if (auto* topTen = qobject_cast<TopTenWindow*>(w)) {
            for (int tick = 0; tick < 5; ++tick)
                topTen->scrollBanner();
            names << a11y(w)->text(QAccessible::Name);
            lineInWords =
                a11y(topTen->findChild<QListWidget*>(u"list"_s))->child(0)->text(QAccessible::Name);
            QTest::qWait(20);
            for (const Told& t : told)
                if (t.type == QAccessible::Focus
                    && t.object == topTen->findChild<QObject*>(u"list"_s))
                    lineTold = t.child;
        }
        // The TOP TEN list closes with Escape, the two-player result with Return.
        ::press(w, QKeySequence(single ? Qt::Key_Escape : Qt::Key_Return));
    });
    for (int p = 0; p < 18; ++p) {
        f.turn(f.cardsOf(p).first);
        f.turn(f.cardsOf(p).second);
    }
    QCOMPARE(result, single ? u"topTenWindow"_s : u"resultWindow"_s);
    QVERIFY(f.window.game().gameOver());
    // The window opened by the end says so first, as a screen reader presents it in place of the
    // last card; the TOP TEN window is called by the whole banner, however far it has scrolled,
    // and its new line, the first, is told.
    const QString name = single ? u"Spiel beendet. BRAVO   Rot !! Glückwunsch  zum 1. Platz in "
                                  "der Liste : Leicht (18 Bildpaare)"_s
                                : u"Spiel beendet. Blau gewinnt mit 18 zu 0 Paaren. Spielstand"_s;
    QCOMPARE(names, QStringList(single ? 2 : 1, name));
    QCOMPARE(lineTold, single ? 0 : -2);
    if (single) // read with its place and units, shown as before
        QVERIFY2(QRegularExpression(
                     u"^Platz 1: 19 Züge, \\d+,\\d Sekunden, \\d\\d\\.\\d\\d\\.\\d\\d, Rot$"_s)
                     .match(lineInWords)
                     .hasMatch(),
                 qPrintable(lineInWords));
    if (single) {
        QCOMPARE(f.singleMoves()->text(), u"19"_s);
        QCOMPARE(f.singleFound()->text(), u"18"_s);
        QVERIFY(readBytes(f.dir.filePath(u"HSCLeicht.HSC"_s)).startsWith("019/"));
    } else {
        // Rot began and missed; Blau found every pair.
        QCOMPARE(f.player1Moves()->text(), u"1"_s);
        QCOMPARE(f.player2Found()->text(), u"18"_s);
        QCOMPARE(f.window.game().tally().player2, 1);
    }
    // Back from the window of the end, the keyboard is where it was.
    f.activate();
    QCOMPARE(QApplication::focusWidget(), &f.board());
    QVERIFY(f.boardRing()->isVisible());
}

void TestAccessibility::soundSwitchByKeysAndScreenReader()
{
    Fixture f;
    SoundSwitch* const sound = f.soundSwitch();
    QVERIFY(tabTo(&f.window, sound));
    QAccessibleInterface* iface = a11y(sound);
    QCOMPARE(iface->role(), QAccessible::CheckBox); // as Qt's own toggle buttons
    QVERIFY(iface->state().checkable && iface->state().checked);
    // One name whatever the state: the state is told as checked or not.
    QCOMPARE(iface->text(QAccessible::Name), u"Ton"_s);
    QCOMPARE(iface->text(QAccessible::Description), QString());

    f.press(QKeySequence(Qt::Key_Space));
    QVERIFY(!f.soundSwitch()->isOn());
    QCOMPARE(sound->pixmap().cacheKey(), f.pictures.soundOffPicture.cacheKey());
    QCOMPARE(sound->toolTip(), u"Ton einschalten"_s);
    QVERIFY(!iface->state().checked);
    QCOMPARE(iface->text(QAccessible::Name), u"Ton"_s);
    QCOMPARE(iface->text(QAccessible::Description), QString());
    QVERIFY(std::any_of(told.cbegin(), told.cend(), [&](const Told& t) {
        return t.object == sound && t.type == QAccessible::StateChanged && t.changed.checked;
    }));
    // No rename of the focused switch: a screen reader fails on it.
    QVERIFY(std::none_of(told.cbegin(), told.cend(), [&](const Told& t) {
        return t.object == sound
               && (t.type == QAccessible::NameChanged || t.type == QAccessible::DescriptionChanged);
    }));
    // Return and Enter press it too.
    f.press(QKeySequence(Qt::Key_Return));
    QVERIFY(f.soundSwitch()->isOn());
    f.press(QKeySequence(Qt::Key_Enter));
    QVERIFY(!f.soundSwitch()->isOn());

    // A screen reader's toggle and a click take the same way back.
    iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(f.soundSwitch()->isOn());
    QTest::mouseClick(sound, Qt::LeftButton);
    QVERIFY(!f.soundSwitch()->isOn());
    QCOMPARE(f.window.focusWidget(), sound);
    auto* ring = sound->parentWidget()->findChild<FocusRing*>({}, Qt::FindDirectChildrenOnly);
    QVERIFY(!ring->isVisible()); // the click put it away
}

void TestAccessibility::boardAndCountersAsAScreenReaderSeesThem()
{
    Fixture f;
    QAccessibleInterface* board = a11y(&f.board());
    QCOMPARE(board->role(), QAccessible::Grouping);
    QCOMPARE(board->text(QAccessible::Name), u"Spielfeld"_s);
    QCOMPARE(board->childCount(), 84); // the mosaic: every card, face up
    const int face0 = f.window.game().deal()[0];
    QCOMPARE(board->child(0)->text(QAccessible::Name), faceName(face0) + u", Reihe 1, Spalte 1"_s);
    QVERIFY(board->child(83)->text(QAccessible::Name).endsWith(u", Reihe 6, Spalte 14"_s));

    f.deal(Level::easy(), false);
    // Only the cards in play, row by row; the cards outside the level are left out.
    QCOMPARE(board->childCount(), 36);
    QCOMPARE(board->child(1)->object(), f.card(30));
    QCOMPARE(board->indexOfChild(a11y(f.card(0))), -1);
    QCOMPARE(board->indexOfChild(a11y(f.card(59))), 35);
    QCOMPARE(board->rect().size(), f.board().playArea().size());
    QAccessibleInterface* card = a11y(f.card(31)); // row 2, column 2
    QCOMPARE(card->role(), QAccessible::Button);
    QCOMPARE(card->parent()->object(), &f.board());
    QCOMPARE(card->text(QAccessible::Name), u"verdeckt, Reihe 2, Spalte 2"_s);

    // Turned by the screen reader's press action, as Space would.
    card->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    const QString face = faceName(f.window.game().shownFace(31));
    QCOMPARE(card->text(QAccessible::Name), face + u", Reihe 2, Spalte 2"_s);
    QCOMPARE(f.board().cursor(), 31);
    const auto pair = f.cardsOf(f.window.game().shownFace(31));
    f.turn(pair.first == 31 ? pair.second : pair.first);
    QCOMPARE(card->text(QAccessible::Name), face + u" gefunden, 2, 2"_s); // briefer once found

    // The panel reads as label and value, with whose counter it is.
    QCOMPARE(a11y(f.player1Moves())->text(QAccessible::Name), u"Rot, Züge: 1"_s);
    QCOMPARE(a11y(f.player1Found())->text(QAccessible::Name), u"Rot, Gefunden: 1"_s);
    QCOMPARE(a11y(f.player2Found())->text(QAccessible::Name), u"Blau, Gefunden: 0"_s);
    QCOMPARE(a11y(f.player2Name())->text(QAccessible::Name), u"Spieler 2: Blau"_s);
    QCOMPARE(a11y(f.smiley1())->role(), QAccessible::Graphic);
    QCOMPARE(a11y(f.smiley1())->text(QAccessible::Name), u"Rot ist am Zug"_s);
    QCOMPARE(board->text(QAccessible::Description), u"Rot ist am Zug"_s);

    f.deal(Level::easy(), true);
    // Only the controls on show: a screen reader that once saw one hidden would leave it out of
    // its review of the screen after it is shown. The captions are read with their counters.
    QAccessibleInterface* client = a11y(f.window.centralWidget());
    QObjectList shown;
    for (int i = 0; i < client->childCount(); ++i)
        shown << client->child(i)->object();
    QVERIFY(shown.contains(f.singlePanel()));
    QVERIFY(!shown.contains(f.twoPlayerPanel()));
    QVERIFY(!shown.contains(f.turnBackButton()));
    QCOMPARE(client->indexOfChild(a11y(f.singlePanel())), shown.indexOf(f.singlePanel()));
    QVERIFY(a11y(f.singlePanel()->findChild<QLabel*>(u"movesCaption"_s))->state().invisible);
    for (int i = 0; i < 12; ++i)
        f.window.game().tick();
    QCOMPARE(a11y(f.singleMoves())->text(QAccessible::Name), u"Züge: 0"_s);
    QCOMPARE(a11y(f.singleFound())->text(QAccessible::Name), u"Paare gefunden: 0"_s);
    QCOMPARE(a11y(f.singleTime())->text(QAccessible::Name), u"Zeit: 00:01:2"_s);
    QCOMPARE(board->text(QAccessible::Description), QString());
}

void TestAccessibility::everyControlHasAName_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window, start-up") << u"mosaic"_s;
    QTest::newRow("main window, single player") << u"single"_s;
    QTest::newRow("main window, two players") << u"two"_s;
    QTest::newRow("setup dialog, single player") << u"setup single"_s;
    QTest::newRow("setup dialog, two players") << u"setup two"_s;
    QTest::newRow("TOP TEN list") << u"topten"_s;
    QTest::newRow("two-player result") << u"result"_s;
    QTest::newRow("About") << u"about"_s;
    QTest::newRow("farewell") << u"farewell"_s;
}

void TestAccessibility::everyControlHasAName()
{
    QFETCH(QString, window);
    Fixture f;
    QStringList unnamed;
    bool swept = false;
    auto sweep = [&](QWidget* w) {
        collectUnnamed(a11y(w), {}, unnamed);
        swept = true;
    };
    if (window == u"mosaic") {
        sweep(&f.window);
    } else if (window == u"single" || window == u"two") {
        f.deal(Level::medium(), window == u"single");
        f.click(f.cardsOf(0).first);
        f.click(f.cardsOf(1).first); // with the turn-back button on show
        sweep(&f.window);
    } else if (window.startsWith(u"setup")) {
        const bool single = window == u"setup single";
        whenModal([&](QWidget* dialog) {
            child<QAbstractButton>(dialog, single ? u"singleButton"_s : u"twoPlayerButton"_s)
                ->click();
            sweep(dialog);
            if (!single) {
                // The box of a name is named by its own label; a starter option by its player
                // until the name is typed, then by the name.
                auto* name1 = child<QLineEdit>(dialog, u"name1Box"_s);
                QCOMPARE(a11y(name1)->text(QAccessible::Name), u"Name Spieler 1:"_s);
                auto* starter = child<QRadioButton>(dialog, u"starter1Option"_s);
                QCOMPARE(a11y(starter)->text(QAccessible::Name), u"Spieler 1"_s);
                name1->setText(u"R&B"_s);
                QCOMPARE(a11y(starter)->text(QAccessible::Name), u"R&B"_s);
            } else {
                QCOMPARE(a11y(child<QLineEdit>(dialog, u"nameBox"_s))->text(QAccessible::Name),
                         u"Name :"_s);
            }
            child<QAbstractButton>(dialog, u"cancelButton"_s)->click();
        });
        f.startButton()->click();
    } else if (window == u"topten") {
        writeBytes(f.dir.filePath(u"HSCSchwer.HSC"_s), "045/02:13:7/05.03.07/Spieler/\r\n");
        whenModal([&](QWidget* w) {
            sweep(w);
            w->close();
        });
        f.window.showTopTen(Level::hard());
    } else if (window == u"result") {
        f.deal(Level::easy(), false);
        whenModal([&](QWidget* w) {
            sweep(w);
            QCOMPARE(a11y(child<QLabel>(w, u"player1Wins"_s))->text(QAccessible::Name),
                     u"Siege von Rot: 1"_s);
            w->close();
        });
        for (int p = 0; p < 18; ++p) { // Rot finds every pair and wins this award
            f.window.game().turnCard(f.cardsOf(p).first);
            f.window.game().turnCard(f.cardsOf(p).second);
        }
    } else if (window == u"about") {
        whenModal([&](QWidget* w) {
            sweep(w);
            w->close();
        });
        f.window.showAbout();
    } else {
        whenModal([&](QWidget* w) {
            sweep(w);
            w->close();
        });
        f.window.endProgram();
    }
    QVERIFY(swept);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
}

void TestAccessibility::changesAreAnnounced()
{
    Fixture f;
    f.deal(Level::easy(), false);
    QObject* const board = &f.board();
    auto toldOf = [](QObject* object, QAccessible::Event type) {
        QStringList texts;
        for (const Told& t : told)
            if (t.object == object && t.type == type)
                texts << (type == QAccessible::DescriptionChanged ? t.description : t.name);
        return texts;
    };
    // What is heard where the player is: the card under the cursor takes the focus, with its name
    // and the news of the moment ("name | news").
    auto heard = [] {
        QStringList texts;
        for (const Told& t : told)
            if (t.type == QAccessible::Focus && qobject_cast<CardImage*>(t.object))
                texts << (t.description.isEmpty() ? t.name : t.name + u" | "_s + t.description);
        return texts;
    };
    // A screen reader stays silent on a focus that comes again to the object it is on: each
    // announcement at the cursor comes from an interface it has not seen before.
    auto idOf = [&f](int card) { return QAccessible::uniqueId(a11y(f.card(card))); };
    auto lastFocusId = [] {
        for (auto t = told.crbegin(); t != told.crend(); ++t)
            if (t->type == QAccessible::Focus)
                return t->id;
        return QAccessible::Id(0);
    };
    QCOMPARE(toldOf(board, QAccessible::DescriptionChanged), QStringList{u"Rot ist am Zug"_s});
    QTRY_COMPARE(heard().value(heard().size() - 1),
                 u"verdeckt, Reihe 1, Spalte 1 | Neues Spiel mit 18 Paaren. Rot ist am Zug"_s);

    // A card turned, then its partner: the pair is found.
    const auto [a, b] = f.cardsOf(0);
    const QString face = faceName(0);
    f.goTo(a);
    QAccessible::Id seen = idOf(a);
    told.clear();
    f.press(QKeySequence(Qt::Key_Space));
    QTRY_COMPARE(heard().size(), 1);
    QCOMPARE(heard().last().section(u", "_s, 0, 0), face);
    QVERIFY(lastFocusId() != seen);
    QCOMPARE(f.board().cursor(), a); // Space does not move the cursor
    f.goTo(b);
    seen = idOf(b);
    f.press(QKeySequence(Qt::Key_Space));
    QVERIFY(toldOf(f.card(a), QAccessible::NameChanged).last().startsWith(face + u" gefunden, "_s));
    // The same player moves again, and is told so.
    QTRY_VERIFY(heard().last().startsWith(face + u" gefunden, "_s));
    QVERIFY(heard().last().endsWith(u" | Rot ist am Zug und zieht noch einmal"_s));
    QVERIFY(lastFocusId() != seen);
    QCOMPARE(toldOf(f.player1Found(), QAccessible::NameChanged).last(), u"Rot, Gefunden: 1"_s);

    // A miss, turned back: the turn passes to Blau, and the cards are face down again.
    const int miss = f.cardsOf(1).first;
    f.turn(miss);
    f.turn(f.cardsOf(2).first);
    told.clear();
    f.press(QKeySequence(Qt::Key_Space));
    QCOMPARE(toldOf(board, QAccessible::DescriptionChanged), QStringList{u"Blau ist am Zug"_s});
    QVERIFY(toldOf(f.card(miss), QAccessible::NameChanged).last().startsWith(u"verdeckt, "_s));
    QTRY_COMPARE(heard(), QStringList{f.board().cardName(f.cardsOf(2).first)
                                      + u" | Umgedreht. Blau ist am Zug"_s});
    QVERIFY(heard().last().startsWith(u"verdeckt, "_s));

    // The end of the game is told before the result window opens.
    told.clear();
    QStringList toldBeforeResult;
    QString heardBeforeResult;
    whenModal([&](QWidget* w) {
        toldBeforeResult = toldOf(board, QAccessible::DescriptionChanged);
        heardBeforeResult = heard().last();
        w->close();
    });
    for (int p = 1; p < 18; ++p) {
        f.turn(f.cardsOf(p).first);
        f.turn(f.cardsOf(p).second);
    }
    QCOMPARE(toldBeforeResult, QStringList{u"Spiel beendet"_s});
    QCOMPARE(heardBeforeResult, f.board().cardName(f.cardsOf(17).second) + u" | Spiel beendet"_s);

    // A new deal renames every card, and the first card is heard again.
    f.activate();
    told.clear();
    f.deal(Level::easy(), false);
    QVERIFY(toldOf(f.card(a), QAccessible::NameChanged).last().startsWith(u"verdeckt, "_s));
    QTRY_COMPARE(toldOf(f.card(24), QAccessible::Focus).size(), 1);
    QCOMPARE(
        heard(),
        QStringList{u"verdeckt, Reihe 1, Spalte 1 | Neues Spiel mit 18 Paaren. Rot ist am Zug"_s});

    // A start made while the window waits to become active again, as after the setup dialog, is
    // told with whose turn it is once the board has the focus.
    QWidget otherWindow;
    otherWindow.show();
    QVERIFY(makeActive(&otherWindow));
    f.deal(Level::easy(), false);
    QCoreApplication::processEvents();
    told.clear();
    f.activate();
    QTRY_COMPARE(
        heard(),
        QStringList{u"verdeckt, Reihe 1, Spalte 1 | Neues Spiel mit 18 Paaren. Rot ist am Zug"_s});
}

// A screen reader fails on a changed name or description of the object it is on; the card under
// the cursor is announced as a new focus instead (changesAreAnnounced), and the running clock
// tells nothing until it is asked.
void TestAccessibility::nothingChangesUnderTheScreenReader()
{
    Fixture f;
    f.deal(Level::easy(), true);
    f.turn(f.cardsOf(0).first);
    f.turn(f.cardsOf(1).first);
    f.press(QKeySequence(Qt::Key_Space));
    f.turn(f.cardsOf(2).first);
    f.turn(f.cardsOf(2).second);
    for (int i = 0; i < 12; ++i)
        f.window.game().tick();
    QCoreApplication::processEvents();
    QVERIFY(!told.isEmpty());
    for (const Told& t : told) {
        const bool change =
            t.type == QAccessible::NameChanged || t.type == QAccessible::DescriptionChanged;
        QVERIFY2(!(change && t.focused), qPrintable(t.name));
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        QVERIFY2(t.object != f.singleTime(), qPrintable(t.name));
#else
        // Qt 6.8 hands the new time along, so that a screen reader's copy stays current.
        if (t.object == f.singleTime())
            QVERIFY2(t.type == QAccessible::NameChanged && t.name.startsWith(u"Zeit: "_s),
                     qPrintable(t.name));
#endif
    }
    QCOMPARE(a11y(f.singleTime())->text(QAccessible::Name), u"Zeit: 00:01:2"_s);
}

// While a screen reader listens, Qt hands every key to it first and then delivers the key again:
// a copy made anew, without the time of the press, sent to the widget that had the focus. The menu
// bar counts one Alt press all the same: Alt alone leads into the menu and stays there; Alt+S
// presses START and leaves the menu alone.
void TestAccessibility::altReachesTheMenuOnce_data()
{
    QTest::addColumn<bool>("accessKey");
    QTest::newRow("Alt alone") << false;
    QTest::newRow("Alt+S") << true;
}

void TestAccessibility::altReachesTheMenuOnce()
{
    QFETCH(bool, accessKey);
    Fixture f;
    QWindow* const window = f.window.windowHandle();
    QMenuBar* const menu = f.window.menuBar();
    auto key = [window](QEvent::Type type, int code, Qt::KeyboardModifiers modifiers,
                        const QString& text, quint64 time) {
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
            window, time, type, code, modifiers, text);
    };
    // Delivered again to the widget that had the focus when the key came.
    QWidget* const target = QApplication::focusWidget();
    auto again = [target](QEvent::Type type, int code, Qt::KeyboardModifiers modifiers) {
        QKeyEvent copy(type, code, modifiers);
        QCoreApplication::sendEvent(target, &copy);
    };
    auto menuFocused = [menu] {
        return std::any_of(told.cbegin(), told.cend(), [menu](const Told& t) {
            return t.type == QAccessible::Focus && t.object == menu;
        });
    };
    QString opened;
    whenModal([&](QWidget* dialog) {
        opened = dialog->objectName();
        child<QAbstractButton>(dialog, u"cancelButton"_s)->click();
    });

    // Alt down, S down, Alt up, S up, and then each again, as they arrive. For a key of Alt, Qt
    // reports the modifiers given here with Alt flipped: Alt is on in both presses as reported.
    key(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier, {}, 10);
    if (accessKey)
        key(QEvent::KeyPress, Qt::Key_S, Qt::AltModifier, u"s"_s, 11);
    key(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier, {}, 12);
    again(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    again(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    if (accessKey) {
        key(QEvent::KeyRelease, Qt::Key_S, Qt::NoModifier, u"s"_s, 13);
        again(QEvent::KeyRelease, Qt::Key_S, Qt::NoModifier);
        QTRY_COMPARE(opened, u"setupDialog"_s);
        QVERIFY(!menuFocused());
        QCOMPARE(menu->activeAction(), nullptr);
        return;
    }
    cancelModalWatches();
    QVERIFY(menuFocused());
    QVERIFY(menu->activeAction());
    QCOMPARE(menu->activeAction()->text(), u"Name u. Schwierigkeitsgrad"_s);
}

// F10 leads into the menu as Alt alone does, with the first entry heard, and F10 again leads back
// out to the control that had the focus.
void TestAccessibility::f10OpensTheMenu()
{
    Fixture f;
    QMenuBar* const menu = f.window.menuBar();
    QWidget* const before = QApplication::focusWidget();
    QVERIFY(before);
    told.clear();
    QTest::keyClick(before, Qt::Key_F10);
    QTRY_VERIFY(menu->hasFocus());
    QVERIFY(menu->activeAction());
    QCOMPARE(menu->activeAction()->text(), u"Name u. Schwierigkeitsgrad"_s);
    QVERIFY(std::any_of(told.cbegin(), told.cend(), [menu](const Told& t) {
        return t.type == QAccessible::Focus && t.object == menu;
    }));
    QTest::keyClick(menu, Qt::Key_F10);
    QTRY_COMPARE(QApplication::focusWidget(), before);
    QCOMPARE(menu->activeAction(), nullptr);
}

// A menu entry hands its shortcut over where a screen reader reads an accelerator, written as the
// desktop's toolkit writes keys; its name stays the entry's text.
void TestAccessibility::menuEntriesTellTheirShortcuts()
{
    Fixture f;
    QAccessibleInterface* const menu = a11y(f.window.findChild<QMenu*>(u"topTenMenu"_s));
    const QStringList expected{u";;<Control>F1"_s, u";;<Control>F2"_s, u";;<Control>F3"_s};
    QCOMPARE(menu->childCount(), int(expected.size()));
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleActionInterface* const entry = menu->child(i)->actionInterface();
        QVERIFY(entry);
        QCOMPARE(entry->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{expected[i]});
    }
    QCOMPARE(menu->child(0)->text(QAccessible::Name), u"Leicht        ( 18 Bildpaare)"_s);
    QCOMPARE(menu->child(0)->role(), QAccessible::MenuItem);
}

// A message's text is read line by line: a review of the screen finds each line where it stands,
// one below the other, and once Tab has brought the focus to the text, Down and Up move from line
// to line, each move told.
void TestAccessibility::messageTextReadLineByLine()
{
    const QString text = u"Erste Zeile\n\nDritte Zeile\nVierte"_s;
    QStringList lines;
    QList<QRect> starts;
    QRect label;
    QList<QPair<int, QString>> moves; // caret and its line after each key
    QList<int> toldMoves;
    bool textFocused = false;
    whenModal([&](QWidget* box) {
        auto* textLabel = child<QLabel>(box, u"text"_s);
        label = QRect(textLabel->mapToGlobal(QPoint()), textLabel->size());
        QAccessibleTextInterface* const reader = a11y(textLabel)->textInterface();
        for (int offset : {0, 12, 13, 26}) {
            int start = 0;
            int end = 0;
            lines << reader->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
            starts << reader->characterRect(start);
        }
        makeActive(box);
        ::press(box, QKeySequence(Qt::Key_Backtab)); // from OK back to the text
        textFocused = QApplication::focusWidget() == textLabel;
        told.clear();
        for (int key :
             {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_PageUp}) {
            ::press(box, QKeySequence(key));
            int start = 0;
            int end = 0;
            const int caret = reader->cursorPosition();
            moves.append(
                {caret, reader->textAtOffset(caret, QAccessible::LineBoundary, &start, &end)});
        }
        for (const Told& t : told)
            if (t.type == QAccessible::TextCaretMoved && t.object == textLabel)
                toldMoves << 1;
        ::press(box, QKeySequence(Qt::Key_Escape));
    });
    QtMessageBoxService().show(nullptr, text, u"Titel"_s, MsgIcon::Information, MsgButtons::Ok);
    QVERIFY(textFocused);

    const QStringList expected{u"Erste Zeile"_s, {}, u"Dritte Zeile"_s, u"Vierte"_s};
    QCOMPARE(lines.size(), expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines[i].chopped(lines[i].endsWith(u'\n') ? 1 : 0), expected[i]);
        QVERIFY2(label.contains(starts[i].center()), qPrintable(lines[i]));
        if (i > 0)
            QVERIFY(starts[i].top() >= starts[i - 1].bottom());
    }
    const QList<QPair<int, QString>> expectedMoves{{12, u"\n"_s},
                                                   {13, u"Dritte Zeile\n"_s},
                                                   {26, u"Vierte"_s},
                                                   {26, u"Vierte"_s}, // the last line stays
                                                   {13, u"Dritte Zeile\n"_s},
                                                   {0, u"Erste Zeile\n"_s}};
    QCOMPARE(moves, expectedMoves);
    QCOMPARE(toldMoves.size(), expectedMoves.size());
}

// A name box is read whole, and Tab into it is heard: its focus is told before the caret and the
// selection that Tab brings, and its text is one run of text attributes, by which a screen reader
// splits the line it reads.
void TestAccessibility::nameBoxesReadWhole()
{
    Fixture f;
    QList<QAccessible::Event> toldOfBox;
    QString selected;
    QString line;
    int runStart = -1;
    int runEnd = -1;
    whenModal([&](QWidget* dialog) {
        makeActive(dialog);
        child<QAbstractButton>(dialog, u"twoPlayerButton"_s)->click();
        auto* box = child<QLineEdit>(dialog, u"name1Box"_s);
        box->setText(u"Jörg"_s);
        ::press(dialog, QKeySequence(Qt::Key_Tab));
        told.clear();
        ::press(dialog, QKeySequence(Qt::Key_Backtab));
        QTest::qWait(20);
        for (const Told& t : told)
            if (t.object == box)
                toldOfBox << t.type;
        selected = box->selectedText();
        QAccessibleTextInterface* text = a11y(box)->textInterface();
        int start = 0;
        int end = 0;
        line = text->textAtOffset(3, QAccessible::LineBoundary, &start, &end);
        text->attributes(3, &runStart, &runEnd);
        child<QAbstractButton>(dialog, u"cancelButton"_s)->click();
    });
    f.startButton()->click();
    QCOMPARE(toldOfBox.value(0), QAccessible::Focus);
    QVERIFY(toldOfBox.contains(QAccessible::TextSelectionChanged));
    QCOMPARE(selected, u"Jörg"_s); // Tab still selects the name, as it does in any box
    QCOMPARE(line, u"Jörg"_s);
    QCOMPARE(runStart, 0);
    QCOMPARE(runEnd, 4);
}

void TestAccessibility::focusRingStandsOut_data()
{
    QTest::addColumn<int>("cardCount"); // 0: the start-up mosaic
    QTest::addColumn<int>("target");    // a card index, or -1 for the sound switch
    QTest::newRow("face-down card among others") << 60 << 33;
    QTest::newRow("face at the top left corner of the mosaic") << 0 << 0;
    QTest::newRow("face at the bottom right corner of the mosaic") << 0 << 83;
    QTest::newRow("sound switch") << 0 << -1;
}

void TestAccessibility::focusRingStandsOut()
{
    QFETCH(int, cardCount);
    QFETCH(int, target);
    Fixture f;
    if (cardCount)
        f.deal(*Level::forCardCount(cardCount), true);
    QWidget* const client = f.window.centralWidget();
    QWidget* const framed = target < 0 ? static_cast<QWidget*>(f.soundSwitch()) : f.card(target);
    QVERIFY(tabTo(&f.window, target < 0 ? static_cast<QWidget*>(f.soundSwitch()) : &f.board()));
    if (target >= 0)
        f.goTo(target);
    QVERIFY(
        framed->parentWidget()->findChild<FocusRing*>({}, Qt::FindDirectChildrenOnly)->isVisible());
    const QImage focused = client->grab().toImage();
    f.endButton()->setFocus();
    const QImage plain = client->grab().toImage();
    const qreal dpr = focused.devicePixelRatio();

    // The device pixels that lie wholly within [from, to) of a logical coordinate.
    auto span = [dpr](int from, int to) {
        return std::pair{int(std::ceil(from * dpr)), int(std::floor(to * dpr)) - 1};
    };
    auto inside = [&](const QRect& r) {
        const auto [left, right] = span(r.left(), r.right() + 1);
        const auto [top, bottom] = span(r.top(), r.bottom() + 1);
        return QRect(QPoint(left, top), QPoint(right, bottom));
    };
    // Nothing of any card or of the switch is covered.
    QList<QWidget*> pictures{f.soundSwitch()};
    for (int i = 0; i < boardSize; ++i)
        if (f.card(i)->isVisible())
            pictures << f.card(i);
    for (QWidget* picture : pictures) {
        const QRect r = inside(picture->geometry());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                QVERIFY2(focused.pixel(x, y) == plain.pixel(x, y),
                         qPrintable(picture->objectName()));
    }

    // Across the middle of each side, the band stands out from the framed picture's edge and from
    // the background it lies on.
    const QRect place = framed->geometry();
    const QRect r = inside(place);
    const int w = FocusRing::width;
    const int left = place.left(), right = place.right() + 1;
    const int top = place.top(), bottom = place.bottom() + 1;
    struct Side {
        const char* name;
        QPoint edge;              // the picture's outermost whole pixel
        std::pair<int, int> band; // the band's whole pixels, across the side
        bool horizontal;
    };
    const Side sides[] = {
        {"left", {r.left(), r.center().y()}, span(left - w, left), true},
        {"right", {r.right(), r.center().y()}, span(right, right + w), true},
        {"top", {r.center().x(), r.top()}, span(top - w, top), false},
        {"bottom", {r.center().x(), r.bottom()}, span(bottom, bottom + w), false}};
    for (const Side& side : sides) {
        QVERIFY2(side.band.second - side.band.first >= 1, side.name);
        double againstEdge = 0, againstBackground = 0;
        for (int i = side.band.first; i <= side.band.second; ++i) {
            const QPoint p = side.horizontal ? QPoint(i, side.edge.y()) : QPoint(side.edge.x(), i);
            againstEdge = std::max(againstEdge, contrast(focused.pixel(p), plain.pixel(side.edge)));
            againstBackground =
                std::max(againstBackground, contrast(focused.pixel(p), plain.pixel(p)));
        }
        // The switch's picture has no edge of its own: it is drawn straight on the tiles.
        if (target >= 0)
            QVERIFY2(againstEdge >= 3.0, side.name);
        QVERIFY2(againstBackground >= 3.0, side.name);
    }
}

void TestAccessibility::enterPressesTheWindowsButtons_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void TestAccessibility::enterPressesTheWindowsButtons()
{
    QFETCH(int, key);
    const auto enter = [key](QWidget* window) {
        QTest::keyClick(window->focusWidget(), Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    };
    Fixture f;
    f.deal(Level::easy(), true);
    f.click(f.cardsOf(0).first);
    f.click(f.cardsOf(1).first);
    QVERIFY(tabTo(&f.window, f.turnBackButton()));
    enter(&f.window);
    QVERIFY(!f.window.game().turnBackVisible());

    QVERIFY(tabTo(&f.window, f.startButton()));
    enter(&f.window); // a new deal of the same setup
    QCOMPARE(f.window.game().singleScore().moves, 0);
    QCOMPARE(f.window.focusWidget(), &f.board());

    bool ended = false;
    f.window.setEndAction([&ended] { ended = true; });
    QVERIFY(tabTo(&f.window, f.endButton()));
    whenModal([](QWidget* farewell) { farewell->close(); });
    enter(&f.window);
    QVERIFY(ended);
}

void TestAccessibility::timeInWords_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("start text") << u"00:00:00"_s << u"0,0 Sekunden"_s;
    QTest::newRow("seconds only") << u"00:07:3"_s << u"7,3 Sekunden"_s;
    QTest::newRow("one minute") << u"01:05:6"_s << u"1 Minute 5,6 Sekunden"_s;
    QTest::newRow("minutes") << u"03:23:3"_s << u"3 Minuten 23,3 Sekunden"_s;
    QTest::newRow("longest") << u"59:59:9"_s << u"59 Minuten 59,9 Sekunden"_s;
    QTest::newRow("not a time") << u"---"_s << u"---"_s;
}

void TestAccessibility::timeInWords()
{
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QCOMPARE(spokenTime(shown), spoken);
}

void TestAccessibility::statusOnDemand()
{
    Fixture f;
    // A status bar that a screen reader finds among the window's controls on show.
    auto* bar = f.window.centralWidget()->findChild<QWidget*>(u"statusBar"_s);
    QVERIFY(bar);
    QAccessibleInterface* status = a11y(bar);
    QCOMPARE(status->role(), QAccessible::StatusBar);
    QVERIFY(!status->state().invisible);
    QVERIFY(!status->state().focusable);
    QVERIFY(a11y(f.window.centralWidget())->indexOfChild(status) >= 0);
    QCOMPARE(status->text(QAccessible::Name), u"Noch kein Spiel. Alt+S startet ein Spiel."_s);

    f.deal(Level::easy(), true);
    // A new game is told, with its number of pairs (and who begins).
    QTRY_VERIFY(lastHeard().contains(u" | Neues Spiel mit 18 Paaren"_s));
    f.click(f.cardsOf(0).first);
    f.click(f.cardsOf(0).second);
    f.click(f.cardsOf(1).first);
    for (int i = 0; i < 656; ++i)
        f.window.game().tick();
    const QString single = u"1 Zug, 1 von 18 Paaren gefunden, Zeit 1 Minute 5,6 Sekunden"_s;
    QCOMPARE(status->text(QAccessible::Name), single);
    // S on the board tells it where the player is.
    f.press(QKeySequence(Qt::Key_S));
    QTRY_VERIFY2(lastHeard().endsWith(u" | "_s + single), qPrintable(lastHeard()));

    f.deal(Level::easy(), false);
    // A new game is told, with its number of pairs (and who begins).
    QTRY_VERIFY(lastHeard().contains(u" | Neues Spiel mit 18 Paaren"_s));
    f.click(f.cardsOf(0).first);
    f.click(f.cardsOf(0).second);
    f.click(f.cardsOf(1).first);
    f.click(f.cardsOf(2).first); // a miss: the turn passes on once it is turned back
    f.window.game().turnMissBack();
    QTRY_VERIFY(lastHeard().contains(u"Umgedreht. Blau ist am Zug"_s));
    const QString two = u"Blau ist am Zug. Rot: 1 Paar, 2 Züge. Blau: 0 Paare, 0 Züge"_s;
    QCOMPARE(status->text(QAccessible::Name), two);
    f.press(QKeySequence(Qt::Key_S));
    QTRY_VERIFY(lastHeard().endsWith(u" | "_s + two));
}

void TestAccessibility::keysThatDoNothingAreAnswered()
{
    Fixture f;
    // The start-up pictures: no game to play yet.
    QVERIFY(tabTo(&f.window, &f.board()));
    QStringList before = f.snapshot();
    f.press(QKeySequence(Qt::Key_Space));
    QTRY_VERIFY(lastHeard().endsWith(u" | Noch kein Spiel. Alt+S startet ein Spiel."_s));
    QCOMPARE(f.snapshot(), before);

    f.deal(Level::easy(), true);
    // A new game is told, with its number of pairs (and who begins).
    QTRY_VERIFY(lastHeard().contains(u" | Neues Spiel mit 18 Paaren"_s));
    const int first = f.cardsOf(0).first;
    f.turn(first);
    before = f.snapshot();
    f.press(QKeySequence(Qt::Key_Space)); // the one face-up card of the move
    QTRY_VERIFY2(lastHeard().endsWith(
                     u" | Diese Karte liegt schon offen. Wähle eine zweite, verdeckte Karte."_s),
                 qPrintable(lastHeard()));
    QCOMPARE(f.snapshot(), before);

    f.turn(f.cardsOf(1).first); // a miss on show
    f.goTo(f.cardsOf(2).first);
    before = f.snapshot();
    f.press(QKeySequence(Qt::Key_Space));
    QTRY_VERIFY(lastHeard().endsWith(
        u" | Erst die zwei offenen Karten umdrehen: Leertaste auf einer offenen Karte."_s));
    QCOMPARE(f.snapshot(), before);
    // H tells the board's keys.
    f.press(QKeySequence(Qt::Key_H));
    QTRY_VERIFY(lastHeard().contains(u" | Tasten: Pfeiltasten"_s));
    QVERIFY(lastHeard().contains(u"N springt zur nächsten verdeckten Karte"_s));
}

void TestAccessibility::jumpToFaceDownCards()
{
    Fixture f;
    f.deal(Level::easy(), true);
    const Board& board = f.board();
    // Two pairs left face down; every other card found.
    for (int pair = 2; pair < 18; ++pair) {
        f.window.game().turnCard(f.cardsOf(pair).first);
        f.window.game().turnCard(f.cardsOf(pair).second);
    }
    QList<int> faceDown; // in reading order, row by row
    for (const CardImage* card : board.cardsInPlay())
        if (f.window.game().shownFace(card->index()) == Game::back)
            faceDown << card->index();
    QCOMPARE(faceDown.size(), 4);
    f.goTo(faceDown[0]);
    for (int step = 1; step <= 4; ++step) { // on and round to the first again
        f.press(QKeySequence(Qt::Key_N));
        QCOMPARE(board.cursor(), faceDown[step % 4]);
    }
    f.press(QKeySequence(Qt::SHIFT | Qt::Key_N));
    QCOMPARE(board.cursor(), faceDown[3]);
    QTRY_COMPARE(lastHeard(), board.cardName(faceDown[3]));
    QVERIFY(lastHeard().startsWith(u"verdeckt, Reihe "_s));

    // With no other face-down card, N stays and says so.
    f.window.game().turnCard(f.cardsOf(0).first);
    f.window.game().turnCard(f.cardsOf(0).second);
    f.window.game().turnCard(f.cardsOf(1).first);
    f.goTo(f.cardsOf(1).second);
    f.press(QKeySequence(Qt::Key_N));
    QCOMPARE(board.cursor(), f.cardsOf(1).second);
}

void TestAccessibility::welcomeReadWithStart()
{
    Fixture f;
    QAccessibleInterface* start = a11y(f.startButton());
    QCOMPARE(start->role(), QAccessible::Button);
    QCOMPARE(start->text(QAccessible::Name), u"START"_s);
    QCOMPARE(start->text(QAccessible::Description),
             u"Willkommen bei Tamrik's Parilo. Klicke bitte auf < Start > und entscheide Dich "
             "für eine Spielart. Wähle dann die Spielstärke und gebe Deinen Namen und ggf. den "
             "Namen des Mitspielers ein. Viel Spaß beim Spiel! Eingabe oder Alt+S auf START "
             "richtet ein Spiel ein, F1 öffnet die Hilfe."_s);
    f.deal(Level::easy(), true);
    QCOMPARE(start->text(QAccessible::Description), f.startButton()->toolTip());
}

void TestAccessibility::fullNameBoxAnswers()
{
    Fixture f;
    QString description;
    QString text;
    QString heard;
    QString afterDelete;
    whenModal([&](QWidget* dialog) {
        makeActive(dialog);
        child<QAbstractButton>(dialog, u"singleButton"_s)->click();
        auto* box = child<QLineEdit>(dialog, u"nameBox"_s);
        description = a11y(box)->text(QAccessible::Description);
        box->setFocus();
        box->setText(u"Maximilian"_s);
        told.clear();
        QTest::keyClick(box, Qt::Key_U, Qt::NoModifier); // one letter past the limit
        text = box->text();
        auto heardOfBox = [box] {
            for (const Told& t : told)
                if (t.object == box && t.type == QAccessible::Focus)
                    return t.description;
            return QString();
        };
        QTRY_VERIFY(!heardOfBox().isEmpty());
        heard = heardOfBox();
        QTest::keyClick(box, Qt::Key_Backspace);
        afterDelete = a11y(box)->text(QAccessible::Description);
        child<QAbstractButton>(dialog, u"cancelButton"_s)->click();
    });
    f.startButton()->click();
    QCOMPARE(description, u"Hier bitte Deinen Namen eingeben. Höchstens 10 Zeichen."_s);
    QCOMPARE(text, u"Maximilian"_s);
    QCOMPARE(heard, u"Der Name ist voll: höchstens 10 Zeichen."_s);
    QCOMPARE(afterDelete, description);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
