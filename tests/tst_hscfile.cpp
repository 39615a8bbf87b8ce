// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The TOP TEN files on disk: their exact bytes, reading and writing them, result entry from a
// fixture folder of input files and the bytes expected afterwards, and file-system failures.
#include "TestFiles.h"

#include "highscore/HscModule.h"
#include "highscore/Ranking.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

Q_DECLARE_METATYPE(HscModule::Entry)

namespace {

const QString level = u"Leicht (18 Bildpaare)"_qs;

// Lets writes to regular files fail beyond a size, as a full disk does (root is bound by it too).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        const rlimit limit{bytes, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &previous_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
};

} // namespace

class TestHscFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void ensureCreatesTheEmptyMarkerOnce();
    void read_data();
    void read();
    void everyByteSurvivesReadAndWrite();
    void enterResult_data();
    void enterResult();
    void unstorableTextIsNotWritten();
    void fileSystemFailures_data();
    void fileSystemFailures();
    void writeFailingHalfWayKeepsTheOldFile();
    void enterResultFailingToWriteKeepsTheOldFile();
    void hugeFileIsRefusedAndKept();
    void storableNames_data();
    void storableNames();

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString path;
    HscModule hsc;
};

void TestHscFile::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    path = dir->filePath(u"HSCLeicht.HSC"_qs);
    hsc = HscModule();
}

void TestHscFile::ensureCreatesTheEmptyMarkerOnce()
{
    QVERIFY(hsc.EnsureHscFile(path));
    QVERIFY(hsc.hscJustCreated);
    QCOMPARE(readBytes(path), QByteArray::fromHex("4C4545520D0A"));

    writeBytes(path, "045/02:13:7/05.03.07/Spieler/\r\n");
    QVERIFY(hsc.EnsureHscFile(path));
    QVERIFY(!hsc.hscJustCreated);
    QCOMPARE(readBytes(path), QByteArray("045/02:13:7/05.03.07/Spieler/\r\n"));
}

void TestHscFile::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("listEmpty");
    QTest::newRow("LEER") << QByteArray("LEER\r\n") << QString() << true;
    QTest::newRow("LEER plus entries")
        << QByteArray("LEER045/02:13:7/05.03.07/Spieler/\r\n") << QString() << true;
    QTest::newRow("leer is no marker") << QByteArray("leer\r\n") << u"leer\r\n"_qs << false;
    QTest::newRow("one entry") << QByteArray("045/02:13:7/05.03.07/Spieler/\r\n")
                               << u"045/02:13:7/05.03.07/Spieler/\r\n"_qs << false;
    QTest::newRow("umlaut, one byte") << QByteArray("045/02:13:7/05.03.07/J\xfcrgen/\r\n")
                                      << u"045/02:13:7/05.03.07/Jürgen/\r\n"_qs << false;
    QTest::newRow("empty file") << QByteArray() << QString() << false;
}

void TestHscFile::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, listEmpty);
    writeBytes(path, bytes);
    hsc.hscListEmpty = !listEmpty;
    QVERIFY(hsc.ReadHscFile(path));
    QCOMPARE(hsc.hscText, text);
    QCOMPARE(hsc.hscListEmpty, listEmpty);
}

void TestHscFile::everyByteSurvivesReadAndWrite()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    writeBytes(path, all);
    QVERIFY(hsc.ReadHscFile(path));
    QCOMPARE(hsc.hscText.size(), 256);
    QVERIFY(hsc.WriteHscFile(path));
    QCOMPARE(readBytes(path), all + "\r\n");
}

void TestHscFile::enterResult_data()
{
    QTest::addColumn<QString>("input"); // fixture file; empty: no file
    QTest::addColumn<int>("moves");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("name");
    QTest::addColumn<HscModule::Entry>("outcome");
    QTest::addColumn<QString>("expected"); // fixture file; empty: the input unchanged
    QTest::addColumn<QString>("rank");

    const QDate day(2007, 3, 5);
    const auto entered = HscModule::Entry::Entered;
    const auto tooWeak = HscModule::Entry::TooWeak;
    const auto failed = HscModule::Entry::Failed;
    const QString spieler = u"Spieler"_qs;
    QTest::newRow("no file: worked example one")
        << QString() << 45 << u"02:13:7"_qs << day << spieler << entered << u"worked-one.out"_qs
        << u"1"_qs;
    QTest::newRow("worked example two")
        << u"worked-two.in"_qs << 38 << u"01:59:2"_qs << QDate(2007, 3, 6) << u"Gast"_qs << entered
        << u"worked-two.out"_qs << u"1"_qs;
    QTest::newRow("LEER") << u"leer.in"_qs << 45 << u"02:13:7"_qs << day << spieler << entered
                          << u"leer.out"_qs << u"1"_qs;
    QTest::newRow("LEER plus text") << u"leer-plus-text.in"_qs << 45 << u"02:13:7"_qs << day
                                    << spieler << entered << u"leer-plus-text.out"_qs << u"1"_qs;
    QTest::newRow("leer, no marker, nothing merged")
        << u"leer-lowercase.in"_qs << 45 << u"02:13:7"_qs << day << spieler << entered
        << u"leer-lowercase.out"_qs << u"1"_qs;
    QTest::newRow("nine take any result") << u"nine.in"_qs << 120 << u"05:00:0"_qs << day << spieler
                                          << entered << u"nine.out"_qs << u"10"_qs;
    QTest::newRow("ten, tie with place 10") << u"ten.in"_qs << 60 << u"03:00:0"_qs << day << spieler
                                            << tooWeak << QString() << QString();
    QTest::newRow("ten, one tenth better than place 10")
        << u"ten.in"_qs << 60 << u"02:59:9"_qs << day << spieler << entered
        << u"ten-one-tenth-better.out"_qs << u"10"_qs;
    QTest::newRow("ten, two share the greatest key")
        << u"ten-shared-greatest.in"_qs << 40 << u"01:00:0"_qs << day << spieler << entered
        << u"ten-shared-greatest.out"_qs << u"2"_qs;
    QTest::newRow("more than ten keep their number")
        << u"more-than-ten.in"_qs << 44 << u"02:00:0"_qs << day << spieler << entered
        << u"more-than-ten.out"_qs << u"3"_qs;
    QTest::newRow("more than ten, tie with place 10")
        << u"more-than-ten.in"_qs << 60 << u"03:00:0"_qs << day << spieler << tooWeak << QString()
        << QString();
    QTest::newRow("same name and result as an old line: the later line wins")
        << u"same-name.in"_qs << 45 << u"02:13:7"_qs << day << u" Spieler "_qs << entered
        << u"same-name.out"_qs << u"3"_qs;
    QTest::newRow("no line end") << u"no-line-end.in"_qs << 45 << u"02:13:7"_qs << day << spieler
                                 << entered << u"no-line-end.out"_qs << u"2"_qs;
    QTest::newRow("lone line feed") << u"lone-lf.in"_qs << 45 << u"02:13:7"_qs << day << spieler
                                    << entered << u"lone-lf.out"_qs << u"2"_qs;
    QTest::newRow("incomplete entry at the end")
        << u"incomplete-tail.in"_qs << 45 << u"02:13:7"_qs << day << spieler << entered
        << u"incomplete-tail.out"_qs << u"2"_qs;
    QTest::newRow("garbage") << u"garbage.in"_qs << 45 << u"02:13:7"_qs << day << spieler << entered
                             << u"garbage.out"_qs << u"1"_qs;
    QTest::newRow("binary") << u"binary.in"_qs << 45 << u"02:13:7"_qs << day << spieler << entered
                            << u"binary.out"_qs << u"2"_qs;
    QTest::newRow("moves over 999") << u"moves-over-999.in"_qs << 1000 << u"10:00:0"_qs << day
                                    << spieler << entered << u"moves-over-999.out"_qs << u"1"_qs;
    QTest::newRow("umlaut name") << QString() << 45 << u"02:13:7"_qs << day << u"Jürgen"_qs
                                 << entered << u"umlaut-name.out"_qs << u"1"_qs;
    QTest::newRow("name with the separator") << u"leer.in"_qs << 45 << u"02:13:7"_qs << day
                                             << u"a/b"_qs << failed << QString() << QString();
    QTest::newRow("name Windows-1252 cannot store")
        << u"leer.in"_qs << 45 << u"02:13:7"_qs << day << u"Zoë✓"_qs << failed << QString()
        << QString();
}

void TestHscFile::enterResult()
{
    QFETCH(QString, input);
    QFETCH(int, moves);
    QFETCH(QString, time);
    QFETCH(QDate, date);
    QFETCH(QString, name);
    QFETCH(HscModule::Entry, outcome);
    QFETCH(QString, expected);
    QFETCH(QString, rank);

    const QString fixtures = QFINDTESTDATA("data/hsc");
    QVERIFY(!fixtures.isEmpty());
    QByteArray before;
    if (!input.isEmpty()) {
        before = readBytes(fixtures + u'/' + input);
        writeBytes(path, before);
    }

    const HscEntry fresh = freshEntry(moves, time, date, name);
    QCOMPARE(hsc.EnterResult(path, fresh, name, level), outcome);
    const QByteArray after = expected.isEmpty() ? before : readBytes(fixtures + u'/' + expected);
    QCOMPARE(readBytes(path), after);
    if (outcome == HscModule::Entry::Entered) {
        QCOMPARE(hsc.rankText, rank);
        QCOMPARE(hsc.bannerText, bannerText(name, rank, level));
        QCOMPARE(int(hsc.bannerLength), int(hsc.bannerText.size()));
    } else if (outcome == HscModule::Entry::Failed) {
        QVERIFY(hsc.errorText.contains(fresh.name));
    }
}

void TestHscFile::unstorableTextIsNotWritten()
{
    writeBytes(path, "LEER\r\n");
    hsc.hscText = u"045/02:13:7/05.03.07/✓/"_qs;
    QVERIFY(!hsc.WriteHscFile(path));
    QVERIFY(!hsc.errorText.isEmpty());
    QCOMPARE(readBytes(path), QByteArray("LEER\r\n"));
}

void TestHscFile::fileSystemFailures_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("folder is a regular file") << u"file"_qs;
    QTest::newRow("list path is a folder") << u"folder"_qs;
}

// chmod does not stop root: the obstacles are of a kind that stops every user.
void TestHscFile::fileSystemFailures()
{
    QFETCH(QString, obstacle);
    if (obstacle == u"file") {
        writeBytes(dir->filePath(u"programm"_qs), "not a folder");
        path = dir->filePath(u"programm/HSCLeicht.HSC"_qs);
        QVERIFY(!hsc.EnsureHscFile(path));
        QVERIFY(!hsc.hscJustCreated);
    } else {
        QVERIFY(QDir(dir->path()).mkdir(u"HSCLeicht.HSC"_qs));
        QVERIFY(hsc.EnsureHscFile(path)); // something is there: it is not touched
        QVERIFY(!hsc.ReadHscFile(path));
    }
    QVERIFY(hsc.errorText.contains(QDir::toNativeSeparators(path)));
    QVERIFY(hsc.errorText.startsWith(u"Die TOP TEN-Datei"_qs));

    hsc.errorText.clear();
    hsc.hscText = u"045/02:13:7/05.03.07/Spieler/"_qs;
    QVERIFY(!hsc.WriteHscFile(path));
    QVERIFY(hsc.errorText.contains(u"gespeichert"_qs));
    QCOMPARE(hsc.EnterResult(path, freshEntry(45, u"02:13:7"_qs, {}, u"A"_qs), u"A"_qs, level),
             HscModule::Entry::Failed);
    QCOMPARE(QFileInfo(path).isDir(), obstacle == u"folder");
}

void TestHscFile::writeFailingHalfWayKeepsTheOldFile()
{
    const QByteArray old = "045/02:13:7/05.03.07/Spieler/\r\n";
    writeBytes(path, old);
    hsc.hscText = QString::fromLatin1(old.trimmed()).repeated(5);
    bool written = true;
    {
        const FileSizeLimit limit(40);
        written = hsc.WriteHscFile(path);
    }
    QVERIFY(!written);
    QVERIFY(hsc.errorText.contains(u"gespeichert"_qs));
    QCOMPARE(readBytes(path), old);
    // Nothing half-written is left beside it either.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"HSCLeicht.HSC"_qs});
}

void TestHscFile::enterResultFailingToWriteKeepsTheOldFile()
{
    const QString fixtures = QFINDTESTDATA("data/hsc");
    const QByteArray old = readBytes(fixtures + u"/ten.in"_qs);
    writeBytes(path, old);
    HscModule::Entry outcome = HscModule::Entry::Entered;
    {
        const FileSizeLimit limit(static_cast<rlim_t>(old.size() / 2));
        outcome =
            hsc.EnterResult(path, freshEntry(30, u"01:00:0"_qs, QDate(2007, 3, 5), u"Spieler"_qs),
                            u"Spieler"_qs, level);
    }
    QCOMPARE(outcome, HscModule::Entry::Failed);
    QCOMPARE(readBytes(path), old);
}

void TestHscFile::hugeFileIsRefusedAndKept()
{
    QByteArray entries;
    while (entries.size() < 1024 * 1024)
        entries += "045/02:13:7/05.03.07/Spieler/";
    writeBytes(path, entries);
    QVERIFY(!hsc.ReadHscFile(path));
    QVERIFY(hsc.errorText.contains(u"zu groß"_qs));

    // A better result must not replace the file by a part of it.
    const HscEntry fresh = freshEntry(3, u"00:10:0"_qs, QDate(2007, 3, 5), u"Spieler"_qs);
    QCOMPARE(hsc.EnterResult(path, fresh, u"Spieler"_qs, level), HscModule::Entry::Failed);
    QCOMPARE(readBytes(path), entries);
}

void TestHscFile::storableNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("storable");
    QTest::newRow("plain") << u"Spieler"_qs << true;
    QTest::newRow("umlauts and sharp s") << u"ÄÖÜäöüß"_qs << true;
    QTest::newRow("euro and œ (0x80-0x9F)") << u"€œŠ"_qs << true;
    QTest::newRow("separator") << u"a/b"_qs << false;
    QTest::newRow("check mark") << u"Tick✓"_qs << false;
    QTest::newRow("Greek") << u"Ωmega"_qs << false;
    QTest::newRow("line feed") << u"a\nb"_qs << false;
    QTest::newRow("tab") << u"a\tb"_qs << false;
    QTest::newRow("unassigned 0x81") << QString(QChar(0x81)) << false;
}

void TestHscFile::storableNames()
{
    QFETCH(QString, name);
    QFETCH(bool, storable);
    QCOMPARE(isStorableName(name), storable);
}

QTEST_GUILESS_MAIN(TestHscFile)
#include "tst_hscfile.moc"
