// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the program looks for its files: beside itself in the build folder; in its prefix and the
// user's data folder once installed, even when the prefix is writable (as it is here and to root).
#include "platform/AppPaths.h"
#include "platform/InstallLayout.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestAppPaths : public QObject {
    Q_OBJECT
private slots:
    void locate_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("build folder") << false;
        QTest::newRow("installed, writable prefix") << true;
    }

    void locate()
    {
        QFETCH(bool, installed);
        QTemporaryDir root;
        const QString program = root.filePath(u"prefix/bin"_qs);
        const QString data = QDir::cleanPath(program + u"/" PARILO_DATA_DIR ""_qs);
        const QString user = root.filePath(u"home/.local/share/parilo"_qs);
        QVERIFY(QDir().mkpath(program));
        if (installed)
            QVERIFY(QDir().mkpath(data + u"/sounds"_qs));

        const AppPaths paths = AppPaths::locate(program, user);
        QCOMPARE(paths.programFolder, program);
        if (installed) {
            QCOMPARE(paths.soundFolder, data + u"/sounds"_qs);
            QCOMPARE(paths.hscFolder, user);
            QCOMPARE(paths.moduleFolders,
                     QStringList{QDir::cleanPath(program + u"/" PARILO_MODULE_DIR ""_qs)});
        } else {
            QCOMPARE(paths.soundFolder, program);
            QCOMPARE(paths.hscFolder, program);
            QCOMPARE(paths.moduleFolders, QStringList{program});
        }
    }
};

QTEST_MAIN(TestAppPaths)
#include "tst_apppaths.moc"
