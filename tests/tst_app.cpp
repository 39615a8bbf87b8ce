// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program speaks German in Qt's own buttons too, and chooses its window system before Qt
// loads one.
#include "app/CommandLine.h"
#include "app/Translations.h"
#include "app/WindowSystem.h"
#include "app/Zoom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QtTest>

using namespace Qt::StringLiterals;

// Each test with a _data partner is table-driven: the _data slot adds named columns and rows, and
// QtTest runs the test once per row, where QFETCH reads each column by its name and type, so the
// two lists must agree.
class TestApp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void qtButtonsAreGerman()
    {
        // The translations must install successfully before the box is built, so its standard
        // buttons come out in German; the expected texts keep the ampersand that marks the
        // keyboard shortcut, and Abbrechen carries none.
        QVERIFY(installGermanTranslations(*qApp));
        QMessageBox box(QMessageBox::Question, u"ACHTUNG"_s, u"?"_s,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), u"&Ja"_s);
        QCOMPARE(box.button(QMessageBox::No)->text(), u"&Nein"_s);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), u"Abbrechen"_s);
    }

    void zoomAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("zoom"); // 0: refused
        // Each text goes through parseZoom; accepted factors run from 1 to 4 inclusive, as the
        // smallest and largest rows show.
        QTest::newRow("whole") << u"2"_s << 2.0;
        QTest::newRow("point") << u"1.5"_s << 1.5;
        // A decimal comma is read like a point, so 1,25 gives 1.25.
        QTest::newRow("German comma") << u"1,25"_s << 1.25;
        // Surrounding spaces are ignored, so " 3 " gives 3.
        QTest::newRow("spaces") << u" 3 "_s << 3.0;
        QTest::newRow("smallest") << u"1"_s << 1.0;
        QTest::newRow("largest") << u"4"_s << 4.0;
        // The refused rows lie just outside the range (0,9 and 4,01) or are not a single number,
        // like the text with two commas or nan.
        QTest::newRow("smaller") << u"0,9"_s << 0.0;
        QTest::newRow("larger") << u"4,01"_s << 0.0;
        QTest::newRow("word") << u"doppelt"_s << 0.0;
        QTest::newRow("two commas") << u"1,5,0"_s << 0.0;
        QTest::newRow("not a number") << u"nan"_s << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
    }

    void zoomAsWritten()
    {
        QFETCH(QString, text);
        QFETCH(double, zoom);
        // parseZoom yields an optional; value_or(0.0) turns a refusal into 0, which no accepted
        // factor can equal since they begin at 1.
        QCOMPARE(commandline::parseZoom(text).value_or(0.0), zoom);
    }

    // The main window's room is 810 x 620 logical pixels.
    void zoomFitsTheScreen_data()
    {
        QTest::addColumn<double>("asked");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<double>("used");
        // zoom::fitted keeps the asked factor when 810 x 620 times it fits the available size: 2.0
        // gives 1620 x 1240, which fits exactly.
        QTest::newRow("fits") << 1.5 << QSize(1280, 1000) << 1.5;
        QTest::newRow("fits exactly") << 2.0 << QSize(1620, 1240) << 2.0;
        // Otherwise it goes down in quarter steps: with a height of 1040, 2.0 needs 1240 and 1.75
        // needs 1085, both too high, while 1.5 needs 930.
        QTest::newRow("too high: largest quarter step that fits")
            << 2.0 << QSize(1920, 1040) << 1.5;
        // Width decides here: 3.0 needs 2430, 2.5 needs 2025, and 2.25 needs 1822.5, which is
        // within 2000.
        QTest::newRow("too wide") << 3.0 << QSize(2000, 2000) << 2.25;
        // A factor off the quarter grid stays as asked when it fits: 1.3 gives 1053 x 806.
        QTest::newRow("odd factor kept where it fits") << 1.3 << QSize(1920, 1080) << 1.3;
        // A screen smaller than 810 x 620 still gets 1.0, never less.
        QTest::newRow("never below 1") << 2.0 << QSize(800, 600) << 1.0;
    }

    void zoomFitsTheScreen()
    {
        QFETCH(double, asked);
        QFETCH(QSize, available);
        QFETCH(double, used);
        QCOMPARE(zoom::fitted(asked, available), used);
    }

    void windowSystemChoice_data()
    {
        using windowsystem::Choice;
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<QByteArray>("platformVariable");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<Choice>("choice");
        const QList<QByteArray> none;
        // DISPLAY alone chooses X11.
        QTest::newRow("X11") << none << QByteArray() << QByteArray(":0") << QByteArray()
                             << Choice::X11;
        // With both DISPLAY and WAYLAND_DISPLAY set, X11 is chosen.
        QTest::newRow("Wayland session with XWayland")
            << none << QByteArray() << QByteArray(":0") << QByteArray("wayland-0") << Choice::X11;
        // Wayland is chosen when WAYLAND_DISPLAY is set and DISPLAY is not.
        QTest::newRow("Wayland without an X server")
            << none << QByteArray() << QByteArray() << QByteArray("wayland-0") << Choice::Wayland;
        // A platform named in QT_QPA_PLATFORM, or by -platform or --platform, overrides both
        // display variables and yields AsNamed.
        QTest::newRow("QT_QPA_PLATFORM wins") << none << QByteArray("wayland") << QByteArray(":0")
                                              << QByteArray("wayland-0") << Choice::AsNamed;
        QTest::newRow("-platform wins")
            << QList<QByteArray>{"-platform", "wayland"} << QByteArray() << QByteArray(":0")
            << QByteArray("wayland-0") << Choice::AsNamed;
        QTest::newRow("--platform wins")
            << QList<QByteArray>{"--platform", "offscreen"} << QByteArray() << QByteArray()
            << QByteArray() << Choice::AsNamed;
        // A -display argument counts as an X server even though DISPLAY is empty, and it wins over
        // WAYLAND_DISPLAY.
        QTest::newRow("-display names an X server")
            << QList<QByteArray>{"-display", ":1"} << QByteArray() << QByteArray()
            << QByteArray("wayland-0") << Choice::X11;
        // The word platform given as the value of another option is not read as the option, so
        // with no display anywhere the choice is None.
        QTest::newRow("a platform's name is no option")
            << QList<QByteArray>{"-style", "platform"} << QByteArray() << QByteArray()
            << QByteArray() << Choice::None;
        QTest::newRow("no display")
            << none << QByteArray() << QByteArray() << QByteArray() << Choice::None;
    }

    void windowSystemChoice()
    {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(QByteArray, platformVariable);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(windowsystem::Choice, choice);
        // choose gets the arguments and the three variables as values instead of reading the
        // environment, so each row is independent of the session running the test.
        QCOMPARE(windowsystem::choose(arguments, platformVariable, display, waylandDisplay),
                 choice);
    }
};

// QTEST_MAIN creates the application object before the tests run; qtButtonsAreGerman uses it
// through qApp.
QTEST_MAIN(TestApp)
#include "tst_app.moc"
