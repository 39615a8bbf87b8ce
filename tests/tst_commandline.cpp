// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line, run as a player runs it: --help and --version answer in German and
// end before any screen connection (the runs below have no display, so a window would abort
// them); anything else the program does not know ends it with a German message.
#include "platform/InstallLayout.h"

#include <QProcess>
#include <QtTest>

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("withScreen");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("stdoutHas");
        QTest::addColumn<QString>("stderrHas");

        const QStringList help{u"Aufruf: "_qs, u"Optionen:"_qs, u"Zeigt diese Hilfe an."_qs,
                               u"--version"_qs};
        const QStringList version{
            u"parilo (Tamrik's Parilo) " PARILO_VERSION "\n"_qs, u"GNU GPL Version 3"_qs,
            u"Kartenbilder: Twemoji von Twitter, Inc. und Mitwirkenden, CC-BY 4.0"_qs};
        QTest::newRow("--help") << QStringList{u"--help"_qs} << false << 0 << help << QString();
        QTest::newRow("-h") << QStringList{u"-h"_qs} << false << 0 << help << QString();
        QTest::newRow("--version")
            << QStringList{u"--version"_qs} << false << 0 << version << QString();
        QTest::newRow("-v") << QStringList{u"-v"_qs} << false << 0 << version << QString();
        QTest::newRow("after a Qt option")
            << QStringList{u"-style"_qs, u"Fusion"_qs, u"--version"_qs} << false << 0 << version
            << QString();
        QTest::newRow("unknown option")
            << QStringList{u"--bogus"_qs} << true << 1 << QStringList()
            << u"parilo: Unbekannte Option 'bogus'.\nMehr mit „parilo --help“.\n"_qs;
        QTest::newRow("stray argument")
            << QStringList{u"HSCLeicht.HSC"_qs} << true << 1 << QStringList()
            << u"parilo: Unerwartetes Argument „HSCLeicht.HSC“."_qs;
    }

    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, withScreen);
        QFETCH(int, exitCode);
        QFETCH(QStringList, stdoutHas);
        QFETCH(QString, stderrHas);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(u"DISPLAY"_qs);
        env.remove(u"WAYLAND_DISPLAY"_qs);
        // Without a screen the X11 platform cannot start: a run that needs it fails.
        env.insert(u"QT_QPA_PLATFORM"_qs, withScreen ? u"offscreen"_qs : u"xcb"_qs);
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(PARILO_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(20000));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == exitCode, qPrintable(err));
        for (const QString& text : stdoutHas)
            QVERIFY2(out.contains(text), qPrintable(u"missing: "_qs + text + u"\nin: "_qs + out));
        QVERIFY2(err.contains(stderrHas), qPrintable(err));
        if (exitCode != 0)
            QVERIFY(out.isEmpty());
    }
};

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
