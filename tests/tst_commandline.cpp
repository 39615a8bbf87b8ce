// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line, run as a player runs it, without any display: --help and --version
// answer in German, anything else the program does not know ends it with a German message, and so
// does a start without a screen; never with a core dump.
#include "platform/InstallLayout.h"

#include <QProcess>
#include <QtTest>

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM, or none
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("stdoutHas");
        QTest::addColumn<QString>("stderrHas");
        QTest::addColumn<bool>("stderrIsAll"); // nothing else on it

        const QStringList help{u"Aufruf: "_qs, u"Optionen:"_qs, u"Zeigt diese Hilfe an."_qs,
                               u"--version"_qs};
        const QStringList version{
            u"parilo (Tamrik's Parilo) " PARILO_VERSION "\n"_qs, u"GNU GPL Version 3"_qs,
            u"Kartenbilder: Twemoji von Twitter, Inc. und Mitwirkenden, CC-BY 4.0"_qs};
        // The X11 platform named without a display: a run that opened a window would fail.
        const QString xcb = u"xcb"_qs;
        QTest::newRow("--help") << QStringList{u"--help"_qs} << xcb << 0 << help << QString()
                                << false;
        QTest::newRow("-h") << QStringList{u"-h"_qs} << xcb << 0 << help << QString() << false;
        QTest::newRow("--version")
            << QStringList{u"--version"_qs} << xcb << 0 << version << QString() << false;
        QTest::newRow("-v") << QStringList{u"-v"_qs} << xcb << 0 << version << QString() << false;
        QTest::newRow("after a Qt option")
            << QStringList{u"-style"_qs, u"Fusion"_qs, u"--version"_qs} << xcb << 0 << version
            << QString() << false;
        QTest::newRow("after Qt's platform options")
            << QStringList{u"-platform"_qs, u"xcb"_qs,    u"--display"_qs,     u":5"_qs,
                           u"-name"_qs,     u"karten"_qs, u"-style=Fusion"_qs, u"-reverse"_qs,
                           u"--version"_qs}
            << QString() << 0 << version << QString() << false;
        QTest::newRow("unknown option")
            << QStringList{u"--bogus"_qs} << QString() << 1 << QStringList()
            << u"parilo: Unbekannte Option 'bogus'.\nMehr mit „parilo --help“.\n"_qs << true;
        QTest::newRow("stray argument")
            << QStringList{u"HSCLeicht.HSC"_qs} << QString() << 1 << QStringList()
            << u"parilo: Unerwartetes Argument „HSCLeicht.HSC“."_qs << false;
        QTest::newRow("no display")
            << QStringList() << QString() << 1 << QStringList()
            << u"parilo: Kein Bildschirm gefunden: Weder DISPLAY (X11) noch WAYLAND_DISPLAY "
               "(Wayland) ist gesetzt.\n"_qs
            << true;
        QTest::newRow("named platform without its screen")
            << QStringList() << xcb << 1 << QStringList()
            << u"parilo: Der Bildschirm lässt sich nicht öffnen; das Spiel braucht eine grafische "
               "Sitzung (X11 oder Wayland).\n"_qs
            << false;
    }

    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QFETCH(int, exitCode);
        QFETCH(QStringList, stdoutHas);
        QFETCH(QString, stderrHas);
        QFETCH(bool, stderrIsAll);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(u"DISPLAY"_qs);
        env.remove(u"WAYLAND_DISPLAY"_qs);
        env.remove(u"QT_QPA_PLATFORM"_qs);
        if (!platform.isEmpty())
            env.insert(u"QT_QPA_PLATFORM"_qs, platform);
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
        if (stderrIsAll)
            QCOMPARE(err, stderrHas);
        if (exitCode != 0)
            QVERIFY(out.isEmpty());
    }
};

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
