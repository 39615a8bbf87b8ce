// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program speaks German in Qt's own buttons too, and chooses its window system before Qt
// loads one.
#include "app/Translations.h"
#include "app/WindowSystem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestApp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void qtButtonsAreGerman()
    {
        QVERIFY(installGermanTranslations(*qApp));
        QMessageBox box(QMessageBox::Question, u"ACHTUNG"_s, u"?"_s,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), u"&Ja"_s);
        QCOMPARE(box.button(QMessageBox::No)->text(), u"&Nein"_s);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), u"Abbrechen"_s);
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
        QTest::newRow("X11") << none << QByteArray() << QByteArray(":0") << QByteArray()
                             << Choice::X11;
        QTest::newRow("Wayland session with XWayland")
            << none << QByteArray() << QByteArray(":0") << QByteArray("wayland-0") << Choice::X11;
        QTest::newRow("Wayland without an X server")
            << none << QByteArray() << QByteArray() << QByteArray("wayland-0") << Choice::Wayland;
        QTest::newRow("QT_QPA_PLATFORM wins") << none << QByteArray("wayland") << QByteArray(":0")
                                              << QByteArray("wayland-0") << Choice::AsNamed;
        QTest::newRow("-platform wins")
            << QList<QByteArray>{"-platform", "wayland"} << QByteArray() << QByteArray(":0")
            << QByteArray("wayland-0") << Choice::AsNamed;
        QTest::newRow("--platform wins")
            << QList<QByteArray>{"--platform", "offscreen"} << QByteArray() << QByteArray()
            << QByteArray() << Choice::AsNamed;
        QTest::newRow("-display names an X server")
            << QList<QByteArray>{"-display", ":1"} << QByteArray() << QByteArray()
            << QByteArray("wayland-0") << Choice::X11;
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
        QCOMPARE(windowsystem::choose(arguments, platformVariable, display, waylandDisplay),
                 choice);
    }
};

QTEST_MAIN(TestApp)
#include "tst_app.moc"
