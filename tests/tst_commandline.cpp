// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line, run as a player runs it, without any display: --help and --version
// answer in German, anything else the program does not know ends it with a German message, and so
// does a start without a screen; never with a core dump.
#include "platform/InstallLayout.h"

#include <QProcess>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM, or none
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("stdoutHas");
        QTest::addColumn<QString>("stderrHas");
        QTest::addColumn<bool>("stderrIsAll"); // nothing else on it

        // Each of these fragments must appear somewhere on standard output; the rest of the help's
        // wording is not pinned down.
        const QStringList help{u"Aufruf: "_s,
                               u"Optionen:"_s,
                               u"Zeigt diese Hilfe an."_s,
                               u"--version"_s,
                               u"--bilder <ORDNER>"_s,
                               u"--bilder-waehlen"_s,
                               u"--zoom <FAKTOR>"_s,
                               u"ergänzt das Spiel die fehlenden"_s};
        // The first version line must end right after PARILO_VERSION, which is joined into the
        // literal at compile time.
        const QStringList version{
            u"parilo (Tamrik's Parilo) " PARILO_VERSION "\n"_s, u"GNU GPL Version 3"_s,
            u"Kartenbilder: Twemoji von Twitter, Inc. und Mitwirkenden, CC-BY 4.0"_s};
        // The X11 platform named without a display: a run that opened a window would fail.
        const QString xcb = u"xcb"_s;
        // With xcb named and no DISPLAY, exit code 0 shows that --help and --version answer before
        // any window is opened.
        QTest::newRow("--help") << QStringList{u"--help"_s} << xcb << 0 << help << QString()
                                << false;
        QTest::newRow("-h") << QStringList{u"-h"_s} << xcb << 0 << help << QString() << false;
        QTest::newRow("--version")
            << QStringList{u"--version"_s} << xcb << 0 << version << QString() << false;
        QTest::newRow("-v") << QStringList{u"-v"_s} << xcb << 0 << version << QString() << false;
        // Qt's own options and their values are passed over before --version is seen; -style takes
        // the next argument, while -style=Fusion and -reverse stand alone.
        QTest::newRow("after a Qt option") << QStringList{u"-style"_s, u"Fusion"_s, u"--version"_s}
                                           << xcb << 0 << version << QString() << false;
        // Here the platform comes from the command line, so QT_QPA_PLATFORM stays unset.
        QTest::newRow("after Qt's platform options")
            << QStringList{u"-platform"_s, u"xcb"_s,    u"--display"_s,     u":5"_s,
                           u"-name"_s,     u"karten"_s, u"-style=Fusion"_s, u"-reverse"_s,
                           u"--version"_s}
            << QString() << 0 << version << QString() << false;
        // Where stderrIsAll is true, the message is compared whole, down to the closing hint at
        // --help.
        QTest::newRow("unknown option")
            << QStringList{u"--bogus"_s} << QString() << 1 << QStringList()
            << u"parilo: Unbekannte Option 'bogus'.\nMehr mit „parilo --help“.\n"_s << true;
        // For a stray argument only the first sentence is checked, so more text may follow on
        // standard error.
        QTest::newRow("stray argument")
            << QStringList{u"HSCLeicht.HSC"_s} << QString() << 1 << QStringList()
            << u"parilo: Unerwartetes Argument „HSCLeicht.HSC“."_s << false;
        // This is the shared tail of the three refused zoom rows; each row puts the value, quoted
        // as typed, before it.
        const QString zoomRefused = u"ist kein Zoomfaktor; erlaubt sind Zahlen von 1 bis 4, etwa "
                                    "1,5 oder 2.\nMehr mit „parilo --help“.\n"_s;
        QTest::newRow("zoom below 1") << QStringList{u"--zoom"_s, u"0,5"_s} << QString() << 1
                                      << QStringList() << u"parilo: „0,5“ "_s + zoomRefused << true;
        // The --zoom=value form is parsed too.
        QTest::newRow("zoom not a number")
            << QStringList{u"--zoom=zwei"_s} << QString() << 1 << QStringList()
            << u"parilo: „zwei“ "_s + zoomRefused << true;
        QTest::newRow("zoom beyond 4")
            << QStringList{u"--zoom"_s, u"4.5"_s} << QString() << 1 << QStringList()
            << u"parilo: „4.5“ "_s + zoomRefused << true;
        QTest::newRow("pictures without a folder")
            << QStringList{u"--bilder"_s} << QString() << 1 << QStringList()
            << u"parilo: Nach '--bilder' fehlt der Wert.\nMehr mit „parilo --help“.\n"_s << true;
        // --bilder and --bilder-waehlen together are refused, even though --bilder has its folder.
        QTest::newRow("pictures twice over")
            << QStringList{u"--bilder-waehlen"_s, u"--bilder"_s, u"/tmp"_s} << QString() << 1
            << QStringList()
            << u"parilo: --bilder und --bilder-waehlen schließen einander aus.\nMehr mit "
               "„parilo --help“.\n"_s
            << true;
        // Good options get as far as the screen, whatever the folder holds.
        QTest::newRow("pictures and zoom, no display")
            << QStringList{u"--bilder"_s, u"/nirgends"_s, u"--zoom"_s, u"1,5"_s} << QString() << 1
            << QStringList()
            << u"parilo: Kein Bildschirm gefunden: Weder DISPLAY (X11) noch WAYLAND_DISPLAY "
               "(Wayland) ist gesetzt.\n"_s
            << true;
        // With no arguments, no platform and no display variables, the start ends with the
        // no-screen message.
        QTest::newRow("no display")
            << QStringList() << QString() << 1 << QStringList()
            << u"parilo: Kein Bildschirm gefunden: Weder DISPLAY (X11) noch WAYLAND_DISPLAY "
               "(Wayland) ist gesetzt.\n"_s
            << true;
        // With xcb named but no X server, the failure comes from opening the screen; the message
        // is only looked for, since other text may stand beside it on standard error.
        QTest::newRow("named platform without its screen")
            << QStringList() << xcb << 1 << QStringList()
            << u"parilo: Der Bildschirm lässt sich nicht öffnen; das Spiel braucht eine grafische "
               "Sitzung (X11 oder Wayland).\n"_s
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

        // Once as the test runs, once in the C locale of a service or `env -i`: the answers are
        // the same German texts, and no line of the toolkit's comes before them.
        for (const bool cLocale : {false, true}) {
            // The child starts from the test's environment minus every display setting, so it
            // never finds a screen, whatever session runs the test.
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.remove(u"DISPLAY"_s);
            env.remove(u"WAYLAND_DISPLAY"_s);
            env.remove(u"QT_QPA_PLATFORM"_s);
            if (!platform.isEmpty())
                env.insert(u"QT_QPA_PLATFORM"_s, platform);
            if (cLocale) {
                // keys() returns a copy, so entries can be removed from env while looping over it.
                for (const QString& name : env.keys()) {
                    if (name == u"LANG"_s || name == u"LANGUAGE"_s || name.startsWith(u"LC_"_s))
                        env.remove(name);
                }
            }
            QProcess program;
            program.setProcessEnvironment(env);
            // PARILO_PROGRAM names the built program, which runs in its own process.
            program.start(QStringLiteral(PARILO_PROGRAM), arguments);
            // A run that hangs fails after 20 seconds instead of blocking the suite.
            QVERIFY(program.waitForFinished(20000));
            const QString out = QString::fromUtf8(program.readAllStandardOutput());
            const QString err = QString::fromUtf8(program.readAllStandardError());
            // NormalExit rules out a crash or abort, which would show as CrashExit even if the
            // right messages had been printed.
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            // On a wrong exit code, the standard error text is printed with the failure.
            QVERIFY2(program.exitCode() == exitCode, qPrintable(err));
            for (const QString& text : stdoutHas)
                QVERIFY2(out.contains(text), qPrintable(u"missing: "_s + text + u"\nin: "_s + out));
            QVERIFY2(err.contains(stderrHas), qPrintable(err));
            if (stderrIsAll)
                QCOMPARE(err, stderrHas);
            // A refused start writes nothing to standard output.
            if (exitCode != 0)
                QVERIFY(out.isEmpty());
        }
    }
};

// QTEST_MAIN creates the test's own application object; the program under test gets none from it.
QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
