// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two-player result window: what it shows after an award and its OK button.
#include "ModalHelper.h"

#include "game/Award.h"
#include "game/GameSetup.h"
#include "pictures/PictureStore.h"
#include "platform/doubles/PlatformDoubles.h"
#include "ui/ResultWindow.h"
#include "ui/Style.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A two-player setup at the easy level naming Anna and Jürgen, shared by every test below.
const GameSetup anna_juergen{false, &Level::easy(), {}, u"Anna"_s, u"Jürgen"_s, true};

// Player 2 having won both games so far.
Tally twoGamesWonByPlayer2()
{
    // Each applyAward call settles one game; with these scores the rows below expect 0 wins for
    // player 1 and 2 for player 2.
    Tally tally;
    for (int game = 0; game < 2; ++game)
        applyAward(tally, Score{20, 8}, Score{20, 10});
    return tally;
}

} // namespace

class TestResultWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { style::registerEmbeddedFonts(); }
    void showsNamesAndTally_data();
    void showsNamesAndTally();
    void closesOnOk();
    void largeTallyIsNotCutOff();
    void captionAndFixedFrame();

private:
    // One picture store lent to every window the tests build; it outlives each of them.
    PictureStore pictures;
};

void TestResultWindow::showsNamesAndTally_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    // Player 1's name and tally are drawn red, player 2's blue.
    QTest::newRow("name 1") << u"player1Name"_s << u"Anna"_s << QColor(255, 0, 0);
    QTest::newRow("name 2") << u"player2Name"_s << u"Jürgen"_s << QColor(0, 0, 255);
    QTest::newRow("tally 1") << u"player1Wins"_s << u"0"_s << QColor(255, 0, 0);
    QTest::newRow("tally 2") << u"player2Wins"_s << u"2"_s << QColor(0, 0, 255);
}

void TestResultWindow::showsNamesAndTally()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QColor, colour);

    ResultWindow window(anna_juergen, twoGamesWonByPlayer2(), pictures);
    window.show();

    auto* label = window.findChild<QLabel*>(control);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    // isVisible is true only once the window has been shown, hence the show() call above.
    QVERIFY(label->isVisible());
}

void TestResultWindow::closesOnOk()
{
    ResultWindow window(anna_juergen, twoGamesWonByPlayer2(), pictures);

    // Set up before exec(), which returns only once the window has closed.
    whenModal([](QWidget* open) {
        QTest::mouseClick(child<QPushButton>(open, u"okButton"_s), Qt::LeftButton);
    });
    // The click from whenModal accepts the dialog, so exec returns Accepted and the window is
    // hidden afterwards.
    QCOMPARE(window.exec(), int(QDialog::Accepted));
    QVERIFY(!window.isVisible());
}

void TestResultWindow::largeTallyIsNotCutOff()
{
    // A five-digit tally must still get at least its preferred width and stay inside the window.
    ResultWindow window(anna_juergen, Tally{12345, 0}, pictures);

    auto* tally = window.findChild<QLabel*>(u"player1Wins"_s);
    QVERIFY(tally);
    QVERIFY(tally->width() >= tally->sizeHint().width());
    QVERIFY(window.rect().contains(tally->geometry()));
}

void TestResultWindow::captionAndFixedFrame()
{
    ResultWindow window(anna_juergen, Tally{}, pictures);

    QCOMPARE(window.windowTitle(), QString(37, u' ') + u"Spielstand"_s);
    // Equal minimum and maximum sizes of 388 by 148 keep the frame from being resized.
    QCOMPARE(window.minimumSize(), QSize(388, 148));
    QCOMPARE(window.maximumSize(), QSize(388, 148));
    const Qt::WindowFlags flags = window.windowFlags();
    // With no close, minimise, maximise or system menu buttons, OK is the only way out.
    QVERIFY(
        !(flags
          & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint)));
}

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(TestResultWindow)
#include "tst_resultwindow.moc"
