// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the program looks for its files: beside itself in the build folder; in its prefix and the
// user's data folder once installed, even when the prefix is writable (as it is here and to root).
// The user's data folder by the XDG rules, the records folder made private, and folder names that
// are not UTF-8 kept byte for byte.
#include "platform/AppPaths.h"
#include "platform/FileNames.h"
#include "platform/InstallLayout.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {
// Returns the permission bits together with setuid, setgid and sticky (st_mode & 07777), or -1 if
// stat fails, so a folder that was never made cannot match an expected mode such as 0700.
int modeOf(const QByteArray& path)
{
    struct stat status{};
    return ::stat(path.constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}
} // namespace

class TestAppPaths : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // There are two rows: a bare build folder, and an installed layout whose prefix the test
    // itself can write to.
    void locate_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("build folder") << false;
        QTest::newRow("installed, writable prefix") << true;
    }

    void locate()
    {
        QFETCH(bool, installed);
        // Everything lives under a temporary folder that is removed when root goes out of scope;
        // program is the folder that holds the executable.
        QTemporaryDir root;
        const QString program = root.filePath(u"prefix/bin"_s);
        // The empty literal after PARILO_DATA_DIR carries the _s suffix, and the adjacent literals
        // join at compile time; cleanPath folds the relative segments so the text can be compared
        // with what locate returns.
        const QString data = QDir::cleanPath(program + u"/" PARILO_DATA_DIR ""_s);
        const QString user = root.filePath(u"home/.local/share/parilo"_s);
        QVERIFY(QDir().mkpath(program));
        // The rows differ only here: the sounds folder under the data folder exists in the
        // installed row alone, and that switches locate from the build-folder paths to the
        // installed ones.
        if (installed)
            QVERIFY(QDir().mkpath(data + u"/sounds"_s));

        // The user's data folder is passed in and never created by the test; in the installed row
        // the records go there.
        const AppPaths paths = AppPaths::locate(program, user);
        QCOMPARE(paths.programFolder, program);
        if (installed) {
            QCOMPARE(paths.soundFolder, data + u"/sounds"_s);
            QCOMPARE(paths.recordsFolder, user);
            QCOMPARE(paths.moduleFolders,
                     QStringList{QDir::cleanPath(program + u"/" PARILO_MODULE_DIR ""_s)});
        } else {
            // In the build folder, sounds, records and modules are all beside the program.
            QCOMPARE(paths.soundFolder, program);
            QCOMPARE(paths.recordsFolder, program);
            QCOMPARE(paths.moduleFolders, QStringList{program});
        }
    }

    void userDataFolder_data()
    {
        // userDataFolder receives the values of the two variables and a callback for the account
        // database's home folder.
        QTest::addColumn<QByteArray>("xdgDataHome");
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QByteArray>("accountHome"); // empty: the account database names none
        QTest::addColumn<QByteArray>("expected");    // empty: no folder
        QTest::addColumn<bool>("accountAsked");
        const QByteArray anna = "/home/anna";
        const QByteArray account = "/var/konto";
        // An absolute XDG_DATA_HOME wins and loses its trailing slash.
        QTest::newRow("XDG_DATA_HOME")
            << QByteArray("/srv/daten/") << anna << account << QByteArray("/srv/daten") << false;
        QTest::newRow("XDG_DATA_HOME unset")
            << QByteArray() << anna << account << QByteArray("/home/anna/.local/share") << false;
        // A relative XDG_DATA_HOME, with or without ./, is ignored, and HOME/.local/share is used
        // instead.
        QTest::newRow("XDG_DATA_HOME relative: ignored")
            << QByteArray("daten") << anna << account << QByteArray("/home/anna/.local/share")
            << false;
        QTest::newRow("XDG_DATA_HOME ./relative: ignored")
            << QByteArray("./daten") << anna << account << QByteArray("/home/anna/.local/share")
            << false;
        // The account database is asked only when HOME is unset or relative, and .local/share is
        // added to the home it gives.
        QTest::newRow("HOME unset: the account's") << QByteArray() << QByteArray() << account
                                                   << QByteArray("/var/konto/.local/share") << true;
        QTest::newRow("HOME relative: the account's")
            << QByteArray() << QByteArray("anna") << account
            << QByteArray("/var/konto/.local/share") << true;
        QTest::newRow("XDG_DATA_HOME relative, HOME unset")
            << QByteArray("daten") << QByteArray() << account
            << QByteArray("/var/konto/.local/share") << true;
        // With no absolute home anywhere, the account's included, the result is empty.
        QTest::newRow("no home folder anywhere")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray() << true;
        QTest::newRow("account's home relative")
            << QByteArray() << QByteArray() << QByteArray("konto") << QByteArray() << true;
        // Names that are not UTF-8 come back byte for byte.
        QTest::newRow("XDG_DATA_HOME not UTF-8")
            << QByteArray("/srv/Spielst\xe4nde") << anna << account
            << QByteArray("/srv/Spielst\xe4nde") << false;
        QTest::newRow("HOME not UTF-8") << QByteArray() << QByteArray("/home/J\xfcrgen") << account
                                        << QByteArray("/home/J\xfcrgen/.local/share") << false;
    }

    void userDataFolder()
    {
        QFETCH(QByteArray, xdgDataHome);
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, accountHome);
        QFETCH(QByteArray, expected);
        QFETCH(bool, accountAsked);
        bool asked = false;
        // The callback records that it ran, so each row checks both the result and whether the
        // account database was consulted.
        const QString folder = AppPaths::userDataFolder(xdgDataHome, home, [&] {
            asked = true;
            return accountHome;
        });
        // The folder is compared as native bytes, because rows that are not UTF-8 have no exact
        // QString text; the next check makes sure an empty expectation means an empty QString.
        QCOMPARE(filenames::toNative(folder), expected);
        QCOMPARE(folder.isEmpty(), expected.isEmpty());
        QCOMPARE(asked, accountAsked);
    }

    void fileNames_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        // shown is what forDisplay makes of the name, with each byte of a rejected sequence
        // becoming one U+FFFD: the three-byte encoded surrogate gives three and the four bytes
        // beyond U+10FFFF give four. utf8 says whether fromNative agrees with QFile::decodeName.
        QTest::addColumn<QString>("shown");
        QTest::newRow("ASCII") << QByteArray("/home/anna") << true << u"/home/anna"_s;
        QTest::newRow("umlaut") << QByteArray("Spielst\xc3\xa4nde") << true << u"Spielstände"_s;
        QTest::newRow("beyond the basic plane")
            << QByteArray("\xf0\x9f\x98\x80") << true << u"😀"_s;
        QTest::newRow("Latin-1") << QByteArray("Spielst\xe4nde") << false << u"Spielst\uFFFDnde"_s;
        QTest::newRow("lone continuation byte") << QByteArray("a\x80") << false << u"a\uFFFD"_s;
        QTest::newRow("cut at the end") << QByteArray("ab\xc3") << false << u"ab\uFFFD"_s;
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << false << u"\uFFFD\uFFFD"_s;
        QTest::newRow("encoded surrogate")
            << QByteArray("\xed\xa0\x80") << false << u"\uFFFD\uFFFD\uFFFD"_s;
        QTest::newRow("beyond U+10FFFF")
            << QByteArray("\xf4\x90\x80\x80") << false << u"\uFFFD\uFFFD\uFFFD\uFFFD"_s;
        QTest::newRow("0xFF between umlauts")
            << QByteArray("\xc3\xa4\xff\xc3\xa4") << false << u"ä\uFFFDä"_s;
    }

    // Every name comes back as the same bytes; valid UTF-8 reads as Qt reads it.
    void fileNames()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        QFETCH(QString, shown);
        const QString name = filenames::fromNative(bytes);
        // The round trip must hold for every row: toNative returns exactly the bytes fromNative
        // was given, valid or not.
        QCOMPARE(filenames::toNative(name), bytes);
        QCOMPARE(name == QFile::decodeName(bytes), utf8);
        QCOMPARE(filenames::forDisplay(name), shown);
    }

    void makePrivateFolder_data()
    {
        // Under umask 0277, a plain mkdir with mode 0700 would give 0400 (0700 & ~0277), so the
        // 0700 expected in that row shows that the resulting mode does not depend on the umask.
        QTest::addColumn<int>("umask");
        QTest::newRow("umask 000") << 0000;
        QTest::newRow("umask 022") << 0022;
        QTest::newRow("umask 277") << 0277;
    }

    // Each folder made is 0700, whatever the umask; folders that were there keep their mode.
    void makePrivateFolder()
    {
        QFETCH(int, umask);
        QTemporaryDir root;
        const QByteArray top = QFile::encodeName(root.path());
        // The temporary root and home get known modes beforehand, so the test can show that
        // folders makePrivateFolder did not make keep their modes.
        QCOMPARE(::chmod(top.constData(), 0755), 0);
        QCOMPARE(::mkdir((top + "/home").constData(), 0750), 0);
        // Four folders are missing below home, one of them with a byte that is not UTF-8; the path
        // goes through fromNative so the name reaches the file system unchanged.
        const QByteArray records = top + "/home/.local/share/Spielst\xe4nde/parilo";
        // umask is process-wide; it is put back right after the two calls and before any QCOMPARE,
        // since a failing comparison returns from the test and would leave the changed mask for
        // later tests.
        const mode_t previous = ::umask(mode_t(umask));
        const int error = AppPaths::makePrivateFolder(filenames::fromNative(records));
        // A second call on the folders that now exist must also return 0.
        const int again = AppPaths::makePrivateFolder(filenames::fromNative(records));
        ::umask(previous);
        QCOMPARE(error, 0);
        QCOMPARE(again, 0);
        QCOMPARE(modeOf(top), 0755);
        QCOMPARE(modeOf(top + "/home"), 0750);
        for (const char* made :
             {"/home/.local", "/home/.local/share", "/home/.local/share/Spielst\xe4nde",
              "/home/.local/share/Spielst\xe4nde/parilo"})
            QCOMPARE(modeOf(top + made), 0700);
    }

    // makePrivateFolder returns an errno value, 0 on success.
    void makePrivateFolderReportsWhatIsInTheWay()
    {
        QTemporaryDir root;
        const QString file = root.filePath(u"share"_s);
        // An empty regular file named share takes the place of a folder.
        QFile(file).open(QIODevice::WriteOnly);
        // A file in the middle of the path and a file at its end both give ENOTDIR.
        QCOMPARE(AppPaths::makePrivateFolder(file + u"/parilo"_s), ENOTDIR);
        QCOMPARE(AppPaths::makePrivateFolder(file), ENOTDIR);
    }
};

QTEST_MAIN(TestAppPaths)
#include "tst_apppaths.moc"
