// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The TOP TEN files on disk: their exact bytes, reading and writing them, result entry from a
// fixture folder of input files and the bytes expected afterwards, and file-system failures.
#include "TestFiles.h"

#include "game/Level.h"
#include "game/PlayerName.h"
#include "highscore/ListFile.h"
#include "highscore/ListLock.h"
#include "highscore/ListNames.h"
#include "highscore/Ranking.h"
#include "highscore/TopTenList.h"
#include "platform/FileNames.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <latch>
#include <pwd.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(TopTenList::Entry)

namespace {

const QString level = u"Leicht (18 Bildpaare)"_s;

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

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// The permission bits of what stands at path; -1 when nothing does.
int modeOf(const QString& path)
{
    struct stat status{};
    return ::lstat(native(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

// The lock file of the list at path, as the player finds it in the folder.
QString lockOf(const QString& path)
{
    const QFileInfo list(path);
    return list.path() + u"/."_s + list.fileName() + u".parilo-lock"_s;
}

// Puts something other than a regular file at path; false when this machine cannot make it.
bool makeObstacle(const QString& kind, const QString& path)
{
    const QByteArray at = native(path);
    if (kind == u"named pipe")
        return ::mkfifo(at.constData(), 0644) == 0;
    if (kind == u"link to /dev/zero")
        return ::symlink("/dev/zero", at.constData()) == 0;
    if (kind == u"link to a file outside")
        return ::symlink("../notes.txt", at.constData()) == 0;
    if (kind == u"dangling link")
        return ::symlink("../fehlt.txt", at.constData()) == 0;
    if (kind == u"device node")
        return ::mknod(at.constData(), S_IFCHR | 0644, makedev(1, 3)) == 0;
    if (kind == u"folder")
        return ::mkdir(at.constData(), 0755) == 0;
    if (kind == u"socket") {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(at.size()) >= sizeof address.sun_path)
            return false;
        std::copy(at.begin(), at.end(), address.sun_path);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound =
            fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return bound;
    }
    return false;
}

// What stands at a path, without following a link: kind, identity and a link's target.
QString identityOf(const QString& path)
{
    struct stat status{};
    if (::lstat(native(path).constData(), &status) != 0)
        return u"(nothing)"_s;
    char target[256] = {};
    const ssize_t length = ::readlink(native(path).constData(), target, sizeof target - 1);
    return u"mode %1 inode %2 device %3 target %4"_s.arg(status.st_mode)
        .arg(status.st_ino)
        .arg(status.st_rdev)
        .arg(length > 0 ? QString::fromLocal8Bit(target) : QString());
}

// Every name below folder, links not followed: shows anything created, removed or left behind.
QStringList treeOf(const QString& folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(QDir(folder).relativeFilePath(it.next()));
    names.sort();
    return names;
}

// Runs work in a child process as the user nobody and returns the text it hands back. The tests
// run as root, whom permission bits do not stop; run as another user, the child stays that user,
// who is bound by them as well.
QString asOrdinaryUser(const std::function<QString()>& work)
{
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() == 0 && !nobody)
        return u"(no user nobody)"_s;
    const uid_t uid = nobody ? nobody->pw_uid : 0;
    const gid_t gid = nobody ? nobody->pw_gid : 0;
    int channel[2];
    if (::pipe(channel) != 0)
        return u"(no pipe)"_s;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (::geteuid() == 0
            && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))
            ::_exit(1);
        const QByteArray text = work().toUtf8();
        ::_exit(::write(channel[1], text.constData(), size_t(text.size())) == text.size() ? 0 : 1);
    }
    ::close(channel[1]);
    QByteArray text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) != 0;)
        if (n > 0)
            text.append(buffer, n);
        else if (errno != EINTR)
            break;
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return u"(child failed)"_s;
    return QString::fromUtf8(text);
}

} // namespace

class TestHscFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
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
    void fileNamesOfTheLevels();
    void storableNames_data();
    void storableNames();
    void specialFilesAreRefusedAndKept_data();
    void specialFilesAreRefusedAndKept();
    void claimedSizeIsNotTrusted();
    void permissionsOfAnOrdinaryUser_data();
    void permissionsOfAnOrdinaryUser();
    void readOnlyListIsRefusedAndKept_data();
    void readOnlyListIsRefusedAndKept();
    void folderNameThatIsNotUtf8IsUsedAsItIs();
    void listWithoutAFolderIsRefused();
    void staleTemporariesAreRemoved();
    void ownFilesCarryTheMark();
    void busyListFailsWithAMessage();
    void lockOfAKilledGameIsTakenOver();
    void lockFileInPlaceOfSomethingElse_data();
    void lockFileInPlaceOfSomethingElse();
    void concurrentGamesLoseNoResult();
    void removedFolderIsMadeAgain_data();
    void removedFolderIsMadeAgain();
    void leftoversOfAnotherUser_data();
    void leftoversOfAnotherUser();
    void firstSaveKilledAtEachStep_data();
    void firstSaveKilledAtEachStep();

private:
    // Lists in the folder "spiel" of the temporary folder, so that a link can point beside it.
    QString useGameFolder();

    std::unique_ptr<QTemporaryDir> dir;
    QString path;
    TopTenList hsc;
};

QString TestHscFile::useGameFolder()
{
    const QString folder = dir->filePath(u"spiel"_s);
    if (!QDir().mkdir(folder))
        qFatal("cannot make %s", qPrintable(folder));
    path = folder + u"/HSCLeicht.HSC"_s;
    return folder;
}

void TestHscFile::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    path = dir->filePath(u"HSCLeicht.HSC"_s);
    hsc = TopTenList();
}

void TestHscFile::ensureCreatesTheEmptyMarkerOnce()
{
    const TopTenList::Done made = hsc.ensureFile(path);
    QVERIFY(made.ok());
    QVERIFY(made.created);
    QCOMPARE(readBytes(path), QByteArray::fromHex("4C4545520D0A"));

    writeBytes(path, "045/02:13:7/05.03.07/Spieler/\r\n");
    const TopTenList::Done again = hsc.ensureFile(path);
    QVERIFY(again.ok());
    QVERIFY(!again.created);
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
    QTest::newRow("leer is no marker") << QByteArray("leer\r\n") << u"leer\r\n"_s << false;
    QTest::newRow("one entry") << QByteArray("045/02:13:7/05.03.07/Spieler/\r\n")
                               << u"045/02:13:7/05.03.07/Spieler/\r\n"_s << false;
    QTest::newRow("umlaut, one byte") << QByteArray("045/02:13:7/05.03.07/J\xfcrgen/\r\n")
                                      << u"045/02:13:7/05.03.07/Jürgen/\r\n"_s << false;
    // What an older version left when it was killed while creating a list.
    QTest::newRow("empty file") << QByteArray() << QString() << true;
}

void TestHscFile::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, listEmpty);
    // Each read tells what it found, whatever the read before it found.
    writeBytes(path, listEmpty ? QByteArray("045/02:13:7/05.03.07/Spieler/\r\n") : "LEER\r\n");
    const TopTenList::Contents before = hsc.readFile(path);
    QVERIFY(before.ok());
    QCOMPARE(before.empty, !listEmpty);
    writeBytes(path, bytes);
    const TopTenList::Contents list = hsc.readFile(path);
    QVERIFY(list.ok());
    QCOMPARE(list.entriesText, text);
    QCOMPARE(list.empty, listEmpty);
}

void TestHscFile::everyByteSurvivesReadAndWrite()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    writeBytes(path, all);
    const TopTenList::Contents list = hsc.readFile(path);
    QVERIFY(list.ok());
    QCOMPARE(list.entriesText.size(), 256);
    QVERIFY(hsc.writeFile(path, list.entriesText).ok());
    QCOMPARE(readBytes(path), all + "\r\n");
}

void TestHscFile::enterResult_data()
{
    QTest::addColumn<QString>("input"); // fixture file; empty: no file
    QTest::addColumn<int>("moves");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("name");
    QTest::addColumn<TopTenList::Entry>("outcome");
    QTest::addColumn<QString>("expected"); // fixture file; empty: the input unchanged
    QTest::addColumn<QString>("rank");

    const QDate day(2007, 3, 5);
    const auto entered = TopTenList::Entry::Entered;
    const auto tooWeak = TopTenList::Entry::TooWeak;
    const auto failed = TopTenList::Entry::Failed;
    const QString player = u"Spieler"_s;
    QTest::newRow("no file: worked example one") << QString() << 45 << u"02:13:7"_s << day << player
                                                 << entered << u"worked-one.out"_s << u"1"_s;
    QTest::newRow("worked example two")
        << u"worked-two.in"_s << 38 << u"01:59:2"_s << QDate(2007, 3, 6) << u"Gast"_s << entered
        << u"worked-two.out"_s << u"1"_s;
    QTest::newRow("LEER") << u"leer.in"_s << 45 << u"02:13:7"_s << day << player << entered
                          << u"leer.out"_s << u"1"_s;
    QTest::newRow("LEER plus text") << u"leer-plus-text.in"_s << 45 << u"02:13:7"_s << day << player
                                    << entered << u"leer-plus-text.out"_s << u"1"_s;
    QTest::newRow("leer, no marker, nothing merged")
        << u"leer-lowercase.in"_s << 45 << u"02:13:7"_s << day << player << entered
        << u"leer-lowercase.out"_s << u"1"_s;
    QTest::newRow("nine take any result") << u"nine.in"_s << 120 << u"05:00:0"_s << day << player
                                          << entered << u"nine.out"_s << u"10"_s;
    QTest::newRow("ten, tie with place 10")
        << u"ten.in"_s << 60 << u"03:00:0"_s << day << player << tooWeak << QString() << QString();
    QTest::newRow("ten, one tenth better than place 10")
        << u"ten.in"_s << 60 << u"02:59:9"_s << day << player << entered
        << u"ten-one-tenth-better.out"_s << u"10"_s;
    QTest::newRow("ten, two share the greatest key")
        << u"ten-shared-greatest.in"_s << 40 << u"01:00:0"_s << day << player << entered
        << u"ten-shared-greatest.out"_s << u"2"_s;
    QTest::newRow("more than ten keep their number")
        << u"more-than-ten.in"_s << 44 << u"02:00:0"_s << day << player << entered
        << u"more-than-ten.out"_s << u"3"_s;
    QTest::newRow("more than ten, tie with place 10")
        << u"more-than-ten.in"_s << 60 << u"03:00:0"_s << day << player << tooWeak << QString()
        << QString();
    QTest::newRow("same name and result as an old line: the later line wins")
        << u"same-name.in"_s << 45 << u"02:13:7"_s << day << u" Spieler "_s << entered
        << u"same-name.out"_s << u"3"_s;
    QTest::newRow("no line end") << u"no-line-end.in"_s << 45 << u"02:13:7"_s << day << player
                                 << entered << u"no-line-end.out"_s << u"2"_s;
    QTest::newRow("lone line feed") << u"lone-lf.in"_s << 45 << u"02:13:7"_s << day << player
                                    << entered << u"lone-lf.out"_s << u"2"_s;
    QTest::newRow("incomplete entry at the end")
        << u"incomplete-tail.in"_s << 45 << u"02:13:7"_s << day << player << entered
        << u"incomplete-tail.out"_s << u"2"_s;
    QTest::newRow("garbage") << u"garbage.in"_s << 45 << u"02:13:7"_s << day << player << entered
                             << u"garbage.out"_s << u"1"_s;
    QTest::newRow("binary") << u"binary.in"_s << 45 << u"02:13:7"_s << day << player << entered
                            << u"binary.out"_s << u"2"_s;
    QTest::newRow("moves over 999") << u"moves-over-999.in"_s << 1000 << u"10:00:0"_s << day
                                    << player << entered << u"moves-over-999.out"_s << u"1"_s;
    QTest::newRow("umlaut name") << QString() << 45 << u"02:13:7"_s << day << u"Jürgen"_s << entered
                                 << u"umlaut-name.out"_s << u"1"_s;
    QTest::newRow("name with the separator") << u"leer.in"_s << 45 << u"02:13:7"_s << day
                                             << u"a/b"_s << failed << QString() << QString();
    QTest::newRow("name Windows-1252 cannot store")
        << u"leer.in"_s << 45 << u"02:13:7"_s << day << u"Zoë✓"_s << failed << QString()
        << QString();
    QTest::newRow("name ending in half an emoji")
        << u"nine.in"_s << 45 << u"02:13:7"_s << day << u"Neunerlei"_s + QChar(0xD83D) << failed
        << QString() << QString();
}

void TestHscFile::enterResult()
{
    QFETCH(QString, input);
    QFETCH(int, moves);
    QFETCH(QString, time);
    QFETCH(QDate, date);
    QFETCH(QString, name);
    QFETCH(TopTenList::Entry, outcome);
    QFETCH(QString, expected);
    QFETCH(QString, rank);

    const QString fixtures = QFINDTESTDATA("data/hsc");
    QVERIFY(!fixtures.isEmpty());
    QByteArray before;
    if (!input.isEmpty()) {
        before = readBytes(fixtures + u'/' + input);
        writeBytes(path, before);
    }

    const TopTenEntry fresh = freshEntry(moves, time, date, name);
    const TopTenList::EntryOutcome entry = hsc.enterResult(path, fresh);
    QCOMPARE(entry.kind, outcome);
    const QByteArray after = expected.isEmpty() ? before : readBytes(fixtures + u'/' + expected);
    QCOMPARE(readBytes(path), after);
    if (outcome == TopTenList::Entry::Entered) {
        QCOMPARE(QString::number(entry.place), rank);
        // The list as the window shows it.
        QCOMPARE(entry.entriesText, QStringDecoder("windows-1252").decode(after.chopped(2)));
    } else if (outcome == TopTenList::Entry::Failed) {
        QVERIFY(entry.failure.contains(fresh.name));
    }
}

void TestHscFile::unstorableTextIsNotWritten()
{
    writeBytes(path, "LEER\r\n");
    const TopTenList::Done written = hsc.writeFile(path, u"045/02:13:7/05.03.07/✓/"_s);
    QVERIFY(!written.ok());
    QVERIFY(!written.failure.isEmpty());
    QCOMPARE(readBytes(path), QByteArray("LEER\r\n"));
}

void TestHscFile::fileSystemFailures_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("folder is a regular file") << u"file"_s;
    QTest::newRow("list path is a folder") << u"folder"_s;
}

// chmod does not stop root: the obstacles are of a kind that stops every user.
void TestHscFile::fileSystemFailures()
{
    QFETCH(QString, obstacle);
    QString failure;
    if (obstacle == u"file") {
        writeBytes(dir->filePath(u"programm"_s), "not a folder");
        path = dir->filePath(u"programm/HSCLeicht.HSC"_s);
        const TopTenList::Done made = hsc.ensureFile(path);
        QVERIFY(!made.ok());
        QVERIFY(!made.created);
        failure = made.failure;
    } else {
        QVERIFY(QDir(dir->path()).mkdir(u"HSCLeicht.HSC"_s));
        QVERIFY(hsc.ensureFile(path).ok()); // something is there: it is not touched
        const TopTenList::Contents list = hsc.readFile(path);
        QVERIFY(!list.ok());
        failure = list.failure;
    }
    QVERIFY(failure.contains(QDir::toNativeSeparators(path)));
    QVERIFY(failure.startsWith(u"Die TOP TEN-Datei"_s));

    const TopTenList::Done written = hsc.writeFile(path, u"045/02:13:7/05.03.07/Spieler/"_s);
    QVERIFY(!written.ok());
    QVERIFY(written.failure.contains(u"gespeichert"_s));
    QCOMPARE(hsc.enterResult(path, freshEntry(45, u"02:13:7"_s, {}, u"A"_s)).kind,
             TopTenList::Entry::Failed);
    QCOMPARE(QFileInfo(path).isDir(), obstacle == u"folder");
}

void TestHscFile::writeFailingHalfWayKeepsTheOldFile()
{
    const QByteArray old = "045/02:13:7/05.03.07/Spieler/\r\n";
    writeBytes(path, old);
    TopTenList::Done written;
    {
        const FileSizeLimit limit(40);
        written = hsc.writeFile(path, QString::fromLatin1(old.trimmed()).repeated(5));
    }
    QVERIFY(!written.ok());
    QVERIFY(written.failure.contains(u"gespeichert"_s));
    QCOMPARE(readBytes(path), old);
    // Nothing half-written is left beside it either.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"HSCLeicht.HSC"_s});
}

void TestHscFile::enterResultFailingToWriteKeepsTheOldFile()
{
    const QString fixtures = QFINDTESTDATA("data/hsc");
    const QByteArray old = readBytes(fixtures + u"/ten.in"_s);
    writeBytes(path, old);
    TopTenList::Entry outcome = TopTenList::Entry::Entered;
    {
        const FileSizeLimit limit(static_cast<rlim_t>(old.size() / 2));
        outcome =
            hsc.enterResult(path, freshEntry(30, u"01:00:0"_s, QDate(2007, 3, 5), u"Spieler"_s))
                .kind;
    }
    QCOMPARE(outcome, TopTenList::Entry::Failed);
    QCOMPARE(readBytes(path), old);
}

void TestHscFile::hugeFileIsRefusedAndKept()
{
    QByteArray entries;
    while (entries.size() < 1024 * 1024)
        entries += "045/02:13:7/05.03.07/Spieler/";
    writeBytes(path, entries);
    const TopTenList::Contents list = hsc.readFile(path);
    QVERIFY(!list.ok());
    QVERIFY(list.failure.contains(u"zu groß"_s));

    // A better result must not replace the file by a part of it.
    const TopTenEntry fresh = freshEntry(3, u"00:10:0"_s, QDate(2007, 3, 5), u"Spieler"_s);
    QCOMPARE(hsc.enterResult(path, fresh).kind, TopTenList::Entry::Failed);
    QCOMPARE(readBytes(path), entries);
}

void TestHscFile::fileNamesOfTheLevels()
{
    QCOMPARE(topTenPath(Level::easy(), u"/daten"_s), u"/daten/HSCLeicht.HSC"_s);
    QCOMPARE(topTenPath(Level::medium(), u"/daten"_s), u"/daten/HSCBeides.HSC"_s);
    QCOMPARE(topTenPath(Level::hard(), u"/daten"_s), u"/daten/HSCSchwer.HSC"_s);
    QCOMPARE(topTenPath(Level::hard(), QString()), u"HSCSchwer.HSC"_s); // never in "/"
}

void TestHscFile::storableNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("storable");
    QTest::newRow("plain") << u"Spieler"_s << true;
    QTest::newRow("umlauts and sharp s") << u"ÄÖÜäöüß"_s << true;
    QTest::newRow("euro and œ (0x80-0x9F)") << u"€œŠ"_s << true;
    QTest::newRow("separator") << u"a/b"_s << false;
    QTest::newRow("check mark") << u"Tick✓"_s << false;
    QTest::newRow("Greek") << u"Ωmega"_s << false;
    QTest::newRow("line feed") << u"a\nb"_s << false;
    QTest::newRow("tab") << u"a\tb"_s << false;
    QTest::newRow("unassigned 0x81") << QString(QChar(0x81)) << false;
    QTest::newRow("emoji") << u"Neun😀"_s << false;
    QTest::newRow("nine letters and half an emoji") << u"Neunerlei"_s + QChar(0xD83D) << false;
    QTest::newRow("lone high surrogate inside") << u"ab"_s + QChar(0xD83D) + u"cd"_s << false;
    QTest::newRow("lone low surrogate first") << QChar(0xDE00) + u"abc"_s << false;
    QTest::newRow("surrogates the wrong way round")
        << QString(QChar(0xDE00)) + QChar(0xD83D) << false;
}

void TestHscFile::storableNames()
{
    QFETCH(QString, name);
    QFETCH(bool, storable);
    QCOMPARE(isStorableName(name), storable);
}

void TestHscFile::specialFilesAreRefusedAndKept_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("named"); // what the message calls it
    QTest::newRow("named pipe") << u"named pipe"_s << u"eine benannte Pipe (FIFO)"_s;
    QTest::newRow("link to /dev/zero") << u"link to /dev/zero"_s << u"ein symbolischer Link"_s;
    QTest::newRow("link to a file outside")
        << u"link to a file outside"_s << u"ein symbolischer Link"_s;
    QTest::newRow("dangling link") << u"dangling link"_s << u"ein symbolischer Link"_s;
    QTest::newRow("device node") << u"device node"_s << u"eine Gerätedatei"_s;
    QTest::newRow("socket") << u"socket"_s << u"ein Socket"_s;
    QTest::newRow("folder") << u"folder"_s << u"ein Ordner"_s;
}

// Every way to the file (menu, result, delete-all, a plain write) reports what stands there and
// changes nothing: no hang on the pipe, no endless read of the device, nothing written through a
// link or created at its target, no temporary or lock file left.
void TestHscFile::specialFilesAreRefusedAndKept()
{
    QFETCH(QString, kind);
    QFETCH(QString, named);
    useGameFolder();
    const QString notes = dir->filePath(u"notes.txt"_s);
    writeBytes(notes, "Notizen\n");
    if (!makeObstacle(kind, path))
        QSKIP("this machine cannot make it here");
    const QString before = identityOf(path);
    const QStringList tree = treeOf(dir->path());

    const auto refused = [&](const QString& failure, const QString& action) {
        const bool right =
            failure.startsWith(u"Die TOP TEN-Datei\n"_s + QDir::toNativeSeparators(path))
            && failure.contains(action) && failure.contains(named);
        if (!right)
            qWarning("%s", qPrintable(failure));
        return right;
    };
    const TopTenList::Contents list = hsc.load(path);
    QVERIFY(!list.ok());
    QVERIFY(refused(list.failure, u"gelesen"_s));
    const TopTenEntry fresh = freshEntry(45, u"02:13:7"_s, QDate(2007, 3, 5), u"Spieler"_s);
    const TopTenList::EntryOutcome entry = hsc.enterResult(path, fresh);
    QCOMPARE(entry.kind, TopTenList::Entry::Failed);
    QVERIFY(refused(entry.failure, u"gelesen"_s));
    const TopTenList::Done cleared = hsc.clear(path);
    QVERIFY(!cleared.ok());
    QVERIFY(refused(cleared.failure, u"gespeichert"_s));
    const TopTenList::Done written = hsc.writeFile(path, fresh.text());
    QVERIFY(!written.ok());
    QVERIFY(refused(written.failure, u"gespeichert"_s));

    QCOMPARE(identityOf(path), before);
    QCOMPARE(treeOf(dir->path()), tree);
    QCOMPARE(readBytes(notes), QByteArray("Notizen\n"));
}

// Files of the kernel claim a size of 0 whatever they hold; the read stops at the limit anyway.
void TestHscFile::claimedSizeIsNotTrusted()
{
    const QString kernelFile = u"/proc/kallsyms"_s;
    if (QFileInfo(kernelFile).size() != 0 || readBytes(kernelFile).size() <= hsc.maxReadBytes)
        QSKIP("no kernel file of size 0 that holds more than a list here");
    const TopTenList::Contents list = hsc.readFile(kernelFile);
    QVERIFY(!list.ok());
    QVERIFY(list.failure.contains(u"zu groß"_s));
    QVERIFY(list.entriesText.isEmpty());
}

void TestHscFile::permissionsOfAnOrdinaryUser_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("listMode"); // -1: no list
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("message"); // after the path; %1 is the folder
    const QString cannotRead = u"gelesen werden.\nEs fehlt die Berechtigung, sie zu lesen."_s;
    // The lock file cannot be made: the folder is named, not the lock file.
    const QString cannotLock =
        u"gespeichert werden.\nEs fehlt die Berechtigung, in ihrem Ordner „%1“ zu schreiben."_s;
    const QString writeProtected =
        u"gespeichert werden.\nSie ist schreibgeschützt.\nNichts daran wird verändert."_s;
    QTest::newRow("unreadable list, menu") << 0777 << 0000 << u"menu"_s << cannotRead;
    QTest::newRow("unreadable list, result") << 0777 << 0000 << u"result"_s << cannotRead;
    QTest::newRow("read-only folder, result") << 0555 << 0644 << u"result"_s << cannotLock;
    QTest::newRow("read-only folder, delete-all") << 0555 << 0644 << u"delete-all"_s << cannotLock;
    QTest::newRow("read-only folder without a list, menu")
        << 0555 << -1 << u"menu"_s
        << u"angelegt werden.\nEs fehlt die Berechtigung, in ihrem Ordner „%1“ zu schreiben."_s;
    QTest::newRow("closed folder, menu")
        << 0000 << 0644 << u"menu"_s
        << u"gelesen werden.\nEs fehlt die Berechtigung für ihren Ordner „%1“."_s;
    // Renaming over these would succeed in the open folder; the player's protection is kept.
    QTest::newRow("read-only list, result") << 0777 << 0444 << u"result"_s << writeProtected;
    QTest::newRow("read-only list, delete-all")
        << 0777 << 0444 << u"delete-all"_s << writeProtected;
    QTest::newRow("another user's list, result")
        << 0777 << 0644 << u"result"_s
        << u"gespeichert werden.\nSie gehört dem Benutzer „%OWNER“, nicht dem Benutzer „%PLAYER“, "
           u"der gerade spielt; wohl lief das Spiel einmal mit den Rechten von „%OWNER“ (etwa mit "
           u"sudo).\nNichts daran wird verändert. Abhilfe: die Datei dem eigenen Benutzer "
           u"übergeben, etwa mit\nsudo chown %PLAYER \"%PATH\""_s;
}

// Each message names the permission that is missing, and nothing changes.
void TestHscFile::permissionsOfAnOrdinaryUser()
{
    QFETCH(int, folderMode);
    QFETCH(int, listMode);
    QFETCH(QString, operation);
    QFETCH(QString, message);
    const QString folder = useGameFolder();
    const QByteArray list = "045/02:13:7/05.03.07/Spieler/\r\n";
    if (listMode >= 0) {
        writeBytes(path, list);
        ::chmod(native(path).constData(), mode_t(listMode));
    }
    ::chmod(native(dir->path()).constData(), 0755);
    ::chmod(native(folder).constData(), mode_t(folderMode));
    const QString text = asOrdinaryUser([&] {
        if (::access(native(dir->path()).constData(), X_OK) != 0)
            return u"(temporary folder closed to this user)"_s;
        const TopTenEntry fresh = freshEntry(30, u"01:00:0"_s, QDate(2007, 3, 5), u"Gast"_s);
        const QString failure = operation == u"menu"     ? hsc.load(path).failure
                                : operation == u"result" ? hsc.enterResult(path, fresh).failure
                                                         : hsc.clear(path).failure;
        return failure.isEmpty() ? u"(no failure)"_s : failure;
    });
    ::chmod(native(folder).constData(), 0755);
    if (text == u"(temporary folder closed to this user)")
        QSKIP("the temporary folder cannot be reached by an ordinary user");
    const passwd* owner = ::getpwuid(::geteuid());
    const passwd* player = ::getpwnam("nobody");
    QString expected = message.arg(QDir::toNativeSeparators(folder));
    expected.replace(u"%OWNER"_s, QString::fromLocal8Bit(owner ? owner->pw_name : "?"))
        .replace(u"%PLAYER"_s, QString::fromLocal8Bit(player ? player->pw_name : "?"))
        .replace(u"%PATH"_s, QDir::toNativeSeparators(path));
    QCOMPARE(text, u"Die TOP TEN-Datei\n"_s + QDir::toNativeSeparators(path) + u"\nkonnte nicht "_s
                       + expected);
    if (listMode >= 0)
        QCOMPARE(modeOf(path), listMode);
    ::chmod(native(path).constData(), 0644);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden
                                    | QDir::NoDotAndDotDot),
             listMode >= 0 ? QStringList{u"HSCLeicht.HSC"_s} : QStringList());
    if (listMode >= 0)
        QCOMPARE(readBytes(path), list);
}

void TestHscFile::readOnlyListIsRefusedAndKept_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("operation");
    QTest::newRow("0444, result") << 0444 << u"result"_s;
    QTest::newRow("0444, delete-all") << 0444 << u"delete-all"_s;
    QTest::newRow("0400, result") << 0400 << u"result"_s;
}

// A list the player made read-only is not replaced, though the folder would allow it (and root may
// write anything); once the player lifts the protection, the same operation goes through.
void TestHscFile::readOnlyListIsRefusedAndKept()
{
    QFETCH(int, mode);
    QFETCH(QString, operation);
    const QString folder = useGameFolder();
    const QByteArray old = fixture(u"nine.in"_s);
    writeBytes(path, old);
    QCOMPARE(::chmod(native(path).constData(), mode_t(mode)), 0);
    const QString before = identityOf(path);
    const TopTenEntry fresh = freshEntry(30, u"01:00:0"_s, QDate(2007, 3, 5), u"Gast"_s);
    // The reason it failed; empty when it went through.
    const auto operate = [&] {
        if (operation == u"result")
            return hsc.enterResult(path, fresh).failure;
        return hsc.clear(path).failure;
    };

    QCOMPARE(operate(), u"Die TOP TEN-Datei\n"_s + QDir::toNativeSeparators(path)
                            + u"\nkonnte nicht gespeichert werden.\nSie ist schreibgeschützt.\n"
                              u"Nichts daran wird verändert."_s);
    QCOMPARE(readBytes(path), old);
    QCOMPARE(identityOf(path), before);
    QCOMPARE(modeOf(path), mode);
    QCOMPARE(treeOf(folder), QStringList{u"HSCLeicht.HSC"_s});

    QCOMPARE(::chmod(native(path).constData(), 0644), 0);
    QCOMPARE(operate(), QString());
    QVERIFY(readBytes(path) != old);
}

// A folder named in bytes that are not UTF-8 (Latin-1 from an older installation) is the folder
// used: the list lies at exactly those bytes, and no folder with U+FFFD appears beside it. A
// message shows the byte as U+FFFD.
void TestHscFile::folderNameThatIsNotUtf8IsUsedAsItIs()
{
    const QByteArray folder = native(dir->path()) + "/Spielst\xe4nde";
    QCOMPARE(::mkdir(folder.constData(), 0700), 0);
    path = filenames::fromNative(folder) + u"/HSCLeicht.HSC"_s;
    const TopTenEntry fresh = freshEntry(45, u"02:13:7"_s, QDate(2007, 3, 5), u"Spieler"_s);
    QCOMPARE(hsc.enterResult(path, fresh).kind, TopTenList::Entry::Entered);

    QFile list;
    const int fd = ::open((folder + "/HSCLeicht.HSC").constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0 && list.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    QCOMPARE(list.readAll(), fixture(u"worked-one.out"_s));
    QStringList names;
    for (const QByteArray& name : {QByteArray(), folder})
        if (DIR* listing = ::opendir((name.isEmpty() ? native(dir->path()) : name).constData())) {
            while (const dirent* entry = ::readdir(listing))
                if (entry->d_name[0] != '.')
                    names.append(QString::fromLatin1(entry->d_name));
            ::closedir(listing);
        }
    QCOMPARE(names, (QStringList{u"Spielstände"_s, u"HSCLeicht.HSC"_s}));

    QCOMPARE(::chmod((folder + "/HSCLeicht.HSC").constData(), 0444), 0);
    const TopTenList::Done cleared = hsc.clear(path);
    QVERIFY(!cleared.ok());
    QVERIFY(cleared.failure.startsWith(u"Die TOP TEN-Datei\n"_s + dir->path()
                                       + u"/Spielst\uFFFDnde/HSCLeicht.HSC\n"_s));
}

// Without any home folder the lists' paths are bare file names. They are refused, with the
// reason, and nothing appears in the folder the game was started in.
void TestHscFile::listWithoutAFolderIsRefused()
{
    const QString started = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir->path()));
    const QString bare = u"HSCLeicht.HSC"_s;
    const QString message =
        u"Die TOP TEN-Datei\nHSCLeicht.HSC\nkonnte nicht %1 werden.\nFür sie ist kein Ordner "
        u"bekannt: Die Umgebungsvariable HOME ist nicht gesetzt, und die Benutzerdatenbank nennt "
        u"keinen persönlichen Ordner."_s;
    QCOMPARE(hsc.load(bare).failure, message.arg(u"gelesen"_s));
    const TopTenEntry fresh = freshEntry(45, u"02:13:7"_s, QDate(2007, 3, 5), u"Spieler"_s);
    const TopTenList::EntryOutcome entry = hsc.enterResult(bare, fresh);
    QCOMPARE(entry.kind, TopTenList::Entry::Failed);
    QCOMPARE(entry.failure, message.arg(u"gespeichert"_s));
    QCOMPARE(hsc.clear(bare).failure, message.arg(u"gespeichert"_s));
    QCOMPARE(hsc.writeFile(bare, fresh.text()).failure, message.arg(u"gespeichert"_s));
    QVERIFY(QDir::setCurrent(started));
    QCOMPARE(treeOf(dir->path()), QStringList());
}

// A save killed at the wrong moment leaves its temporary file; the next save of that list removes
// it. Everything else in the folder stays exactly as it was, whatever its name: a player's copies,
// the leftovers of older versions (a player might have chosen their names as well), and whatever
// carries the game's mark without being a file the game makes (a link, a folder, a pipe).
void TestHscFile::staleTemporariesAreRemoved()
{
    const QString folder = useGameFolder();
    const QString outside = dir->filePath(u"ziel.txt"_s);
    const QString mark = u".HSCLeicht.HSC.parilo-temp-"_s;
    for (const QString& operation : {u"result"_s, u"delete-all"_s}) {
        writeBytes(outside, "Ziel\n");
        writeBytes(path, fixture(u"nine.in"_s));
        const QStringList removed{mark + u"aB3xYz"_s, mark + u"QSAVEF"_s};
        const QStringList files{
            // Copies a player makes.
            u"HSCLeicht.HSC.backup"_s, u"HSCSchwer.HSC.kopie1"_s, u"HSCLeicht.HSC.alt"_s,
            u"HSCLeicht.HSC~"_s, u"HSCLeicht.HSC.bak"_s, u"HSCLeicht.HSC.lock"_s,
            u"HSCLeicht.HSC.kopie1"_s, u".HSCLeicht.HSC.swp"_s,
            // Names of older versions' temporary files.
            u"HSCLeicht.HSC.aB3xYz"_s, u"HSCLeicht.HSC.QSAVEF"_s,
            // Near the mark, but not it.
            mark + u"abcde"_s, mark + u"abcdefg"_s, mark + u"ab-def"_s,
            u"HSCLeicht.HSC.parilo-temp-aB3xYz"_s, u".HSCSchwer.HSC.parilo-temp-aB3xYz"_s,
            u"x.HSCLeicht.HSC.parilo-temp-aB3xYz"_s};
        for (const QString& name : removed + files)
            writeBytes(folder + u'/' + name, name.toUtf8());
        QVERIFY(QFile::link(outside, folder + u"/HSCLeicht.HSC.Link00"_s));
        QVERIFY(QFile::link(outside, folder + u'/' + mark + u"Link00"_s));
        QVERIFY(QDir(folder).mkdir(mark + u"Ordner"_s));
        QVERIFY(makeObstacle(u"named pipe"_s, folder + u'/' + mark + u"Pipe00"_s));
        QStringList kept = treeOf(folder);
        for (const QString& name : removed)
            kept.removeOne(name);
        QStringList identities;
        for (const QString& name : kept)
            identities.append(identityOf(folder + u'/' + name));

        if (operation == u"result") {
            const TopTenEntry fresh = freshEntry(30, u"01:00:0"_s, QDate(2007, 3, 5), u"Gast"_s);
            QCOMPARE(hsc.enterResult(path, fresh).kind, TopTenList::Entry::Entered);
        } else {
            QVERIFY(hsc.clear(path).ok());
        }
        QCOMPARE(treeOf(folder), kept);
        for (qsizetype i = 0; i < kept.size(); ++i)
            if (kept.at(i) != u"HSCLeicht.HSC") // the list itself is replaced
                QCOMPARE(identityOf(folder + u'/' + kept.at(i)), identities.at(i));
        for (const QString& name : files)
            QCOMPARE(readBytes(folder + u'/' + name), name.toUtf8());
        QCOMPARE(readBytes(outside), QByteArray("Ziel\n"));
        QVERIFY(QDir(folder).removeRecursively() && QDir().mkdir(folder));
    }
}

// Every file a save makes beside the list carries the game's mark, and the mark is what the
// clean-up looks for: a temporary file of the very name a save used, left as a killed save leaves
// it, goes at the next save.
void TestHscFile::ownFilesCarryTheMark()
{
    const QString folder = useGameFolder();
    writeBytes(path, fixture(u"nine.in"_s));
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    QVERIFY(::inotify_add_watch(watch, native(folder).constData(), IN_CREATE | IN_MOVED_TO) >= 0);
    const TopTenEntry fresh = freshEntry(30, u"01:00:0"_s, QDate(2007, 3, 5), u"Gast"_s);
    QCOMPARE(hsc.enterResult(path, fresh).kind, TopTenList::Entry::Entered);
    QVERIFY(hsc.clear(path).ok());

    QStringList made;
    alignas(inotify_event) char buffer[8192];
    for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;)
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            made.append(QFile::decodeName(event->name));
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    ::close(watch);
    const QString lock = u".HSCLeicht.HSC.parilo-lock"_s;
    QStringList temporaries;
    for (const QString& name : made) {
        if (name == u"HSCLeicht.HSC" || name == lock)
            continue;
        QVERIFY2(listfile::isTemporaryOf(u"HSCLeicht.HSC"_s, name), qPrintable(name));
        temporaries.append(name);
    }
    QCOMPARE(made.count(lock), 2);
    QCOMPARE(temporaries.size(), 2); // one for each save
    QCOMPARE(treeOf(folder), QStringList{u"HSCLeicht.HSC"_s});

    writeBytes(folder + u'/' + temporaries.first(), "045/02:13:7/05.03.07/Halb");
    QVERIFY(hsc.clear(path).ok());
    QCOMPARE(treeOf(folder), QStringList{u"HSCLeicht.HSC"_s});
}

// A busy list is no failure of the file: result entry reports it apart, so that it can be tried
// again (see the TOP TEN window's tests for the waiting).
void TestHscFile::busyListFailsWithAMessage()
{
    const QByteArray old = fixture(u"ten.in"_s);
    writeBytes(path, old);
    hsc.setLockTimeout(std::chrono::milliseconds(50));
    const TopTenEntry fresh = freshEntry(30, u"01:00:0"_s, QDate(2007, 3, 5), u"Gast"_s);
    {
        ListLock otherGame(path);
        QVERIFY(otherGame.acquire(std::chrono::milliseconds(0)));
        const TopTenList::EntryOutcome entry = hsc.enterResult(path, fresh);
        QCOMPARE(entry.kind, TopTenList::Entry::Busy);
        QVERIFY(entry.failure.startsWith(u"Die TOP TEN-Datei\n"_s + QDir::toNativeSeparators(path)
                                         + u"\nkonnte nicht gespeichert werden.\n"_s));
        QVERIFY(
            entry.failure.contains(u"Ein anderes laufendes Spiel ändert gerade diese Liste."_s));
        QVERIFY(!hsc.clear(path).ok());
        QCOMPARE(readBytes(path), old);
    }
    // Once the other game is done, the result goes in, and the lock file goes with the lock.
    QCOMPARE(hsc.enterResult(path, fresh).kind, TopTenList::Entry::Entered);
    QVERIFY(!QFileInfo::exists(lockOf(path)));
}

void TestHscFile::lockOfAKilledGameIsTakenOver()
{
    writeBytes(path, fixture(u"nine.in"_s));
    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t otherGame = ::fork();
    if (otherGame == 0) {
        ListLock lock(path);
        const char done = lock.acquire(std::chrono::milliseconds(0)) ? 1 : 0;
        if (::write(ready[1], &done, 1) != 1)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    char taken = 0;
    QCOMPARE(::read(ready[0], &taken, 1), ssize_t(1));
    ::close(ready[0]);
    ::close(ready[1]);
    QCOMPARE(taken, char(1));
    ::kill(otherGame, SIGKILL);
    ::waitpid(otherGame, nullptr, 0);
    QVERIFY(QFileInfo::exists(lockOf(path))); // left behind by the killed game

    hsc.setLockTimeout(std::chrono::milliseconds(50));
    const TopTenEntry fresh = freshEntry(30, u"01:00:0"_s, QDate(2007, 3, 5), u"Gast"_s);
    QCOMPARE(hsc.enterResult(path, fresh).kind, TopTenList::Entry::Entered);
    QVERIFY(!QFileInfo::exists(lockOf(path)));
}

void TestHscFile::lockFileInPlaceOfSomethingElse_data()
{
    specialFilesAreRefusedAndKept_data();
}

void TestHscFile::lockFileInPlaceOfSomethingElse()
{
    QFETCH(QString, kind);
    QFETCH(QString, named);
    useGameFolder();
    const QByteArray old = fixture(u"nine.in"_s);
    writeBytes(path, old);
    const QString lockPath = lockOf(path);
    if (!makeObstacle(kind, lockPath))
        QSKIP("this machine cannot make it here");
    const QString before = identityOf(lockPath);
    const QStringList tree = treeOf(dir->path());

    const TopTenEntry fresh = freshEntry(30, u"01:00:0"_s, QDate(2007, 3, 5), u"Gast"_s);
    const TopTenList::EntryOutcome entry = hsc.enterResult(path, fresh);
    QCOMPARE(entry.kind, TopTenList::Entry::Failed);
    QVERIFY(entry.failure.contains(
        u"konnte nicht gespeichert werden.\nSperrdatei „.HSCLeicht.HSC.parilo-lock“: "
        u"An ihrer Stelle steht "_s
        + named));
    QCOMPARE(identityOf(lockPath), before);
    QCOMPARE(treeOf(dir->path()), tree);
    QCOMPARE(readBytes(path), old);
}

// Two games save to one list at the same moment, round after round, each with its own module
// object as in its own process. Every result of every round must be in the list afterwards.
void TestHscFile::concurrentGamesLoseNoResult()
{
    constexpr int rounds = 20;
    constexpr int resultsPerGame = 5; // two games fill the ten places, nothing is dropped
    for (int round = 0; round < rounds; ++round) {
        QFile::remove(path);
        std::latch start(2);
        QList<TopTenList::Entry> outcomes[2];
        QStringList names[2];
        const auto play = [&](int game) {
            TopTenList module;
            // Generous: only a hung game may make another wait, and this machine may be busy.
            module.setLockTimeout(std::chrono::seconds(30));
            start.arrive_and_wait();
            for (int i = 0; i < resultsPerGame; ++i) {
                const QString name = u"G%1R%2N%3"_s.arg(game).arg(round).arg(i);
                names[game].append(name);
                const TopTenEntry fresh =
                    freshEntry(20 + 2 * i + game, u"01:00:0"_s, QDate(2007, 3, 5), name);
                outcomes[game].append(module.enterResult(path, fresh).kind);
            }
        };
        std::thread first(play, 0);
        std::thread second(play, 1);
        first.join();
        second.join();

        for (const auto& gameOutcomes : outcomes)
            QCOMPARE(gameOutcomes,
                     QList<TopTenList::Entry>(resultsPerGame, TopTenList::Entry::Entered));
        QStringList stored;
        for (const TopTenEntry& entry : parseEntries(QString::fromLatin1(readBytes(path))).entries)
            stored.append(entry.name);
        stored.sort();
        QStringList all = names[0] + names[1];
        all.sort();
        QCOMPARE(stored, all);
    }
}

void TestHscFile::removedFolderIsMadeAgain_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("result") << u"result"_s << fixture(u"worked-one.out"_s);
    QTest::newRow("delete-all") << u"delete-all"_s << QByteArray("LEER\r\n");
    QTest::newRow("menu") << u"menu"_s << QByteArray("LEER\r\n");
}

// A player or a cleaning tool removes the records folder while the game runs: the next operation
// makes it again, private to the player as at start-up, whatever the umask.
void TestHscFile::removedFolderIsMadeAgain()
{
    QFETCH(QString, operation);
    QFETCH(QByteArray, expected);
    const QString folder = useGameFolder();
    QCOMPARE(hsc.enterResult(path, freshEntry(30, u"01:00:0"_s, QDate(2007, 3, 5), u"Gast"_s)).kind,
             TopTenList::Entry::Entered);
    QVERIFY(QDir(folder).removeRecursively());

    const mode_t umask = ::umask(0);
    QString failure;
    if (operation == u"result") {
        const TopTenList::EntryOutcome entry =
            hsc.enterResult(path, freshEntry(45, u"02:13:7"_s, QDate(2007, 3, 5), u"Spieler"_s));
        failure = entry.kind == TopTenList::Entry::Entered ? QString() : u"not entered"_s;
    } else if (operation == u"delete-all") {
        failure = hsc.clear(path).failure;
    } else {
        const TopTenList::Contents list = hsc.load(path);
        failure = !list.ok() || list.empty ? list.failure : u"not empty"_s;
    }
    ::umask(umask);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(modeOf(folder), 0700);
    QCOMPARE(treeOf(folder), QStringList{u"HSCLeicht.HSC"_s});
    QCOMPARE(readBytes(path), expected);
}

void TestHscFile::leftoversOfAnotherUser_data()
{
    QTest::addColumn<int>("lockMode");
    QTest::addColumn<bool>("held"); // by a running game of the other user
    QTest::newRow("lock file that may be read") << 0644 << false;
    QTest::newRow("lock file closed to the player") << 0600 << false;
    QTest::newRow("lock held, may be read") << 0644 << true;
    QTest::newRow("lock held, closed to the player") << 0600 << true;
}

// The game once run as root with the player's HOME (sudo) left a lock file and a temporary file of
// root's in the player's folder. A lock that no game holds keeps nobody out; one that a running
// game holds is respected, whoever runs it. The player here is the user nobody.
void TestHscFile::leftoversOfAnotherUser()
{
    QFETCH(int, lockMode);
    QFETCH(bool, held);
    if (::geteuid() != 0)
        QSKIP("needs root: the leftovers are made as another user than the player");
    const passwd* player = ::getpwnam("nobody");
    if (!player)
        QSKIP("no user nobody to play");
    const QString folder = useGameFolder();
    const QByteArray old = fixture(u"nine.in"_s);
    writeBytes(path, old);
    const QString temporary = folder + u"/.HSCLeicht.HSC.parilo-temp-aB3xYz"_s;
    writeBytes(temporary, "045/02:13:7/05.03.07/Halb");
    writeBytes(lockOf(path), {});
    QCOMPARE(::chmod(native(lockOf(path)).constData(), mode_t(lockMode)), 0);
    for (const QString& players : {folder, path})
        QCOMPARE(::chown(native(players).constData(), player->pw_uid, player->pw_gid), 0);
    QCOMPARE(::chmod(native(folder).constData(), 0700), 0);
    ::chmod(native(dir->path()).constData(), 0755);
    std::unique_ptr<ListLock> rootsGame;
    if (held) {
        rootsGame = std::make_unique<ListLock>(path);
        QVERIFY(rootsGame->acquire(std::chrono::milliseconds(0)));
    }
    const QStringList tree = treeOf(folder);

    const QString outcome = asOrdinaryUser([&] {
        const TopTenEntry fresh = freshEntry(30, u"01:00:0"_s, QDate(2007, 3, 5), u"Gast"_s);
        hsc.setLockTimeout(std::chrono::milliseconds(0));
        const TopTenList::EntryOutcome entry = hsc.enterResult(path, fresh);
        switch (entry.kind) {
        case TopTenList::Entry::Entered: return u"entered"_s;
        case TopTenList::Entry::Busy: return u"busy"_s;
        case TopTenList::Entry::TooWeak: return u"too weak"_s;
        case TopTenList::Entry::Failed: break;
        }
        return entry.failure;
    });
    if (held) {
        QCOMPARE(outcome, u"busy"_s);
        QCOMPARE(treeOf(folder), tree);
        QCOMPARE(readBytes(path), old);
        return;
    }
    QCOMPARE(outcome, u"entered"_s);
    QCOMPARE(treeOf(folder), QStringList{u"HSCLeicht.HSC"_s});
    QVERIFY(readBytes(path).contains("/Gast/"));
}

void TestHscFile::firstSaveKilledAtEachStep_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("result") << u"result"_s;
    QTest::newRow("menu") << u"menu"_s;
}

namespace {
int stepsLeft = 0;
}

// The first save of a list, and the menu's first look at it, killed before each step that changes
// the disk in turn: the player finds no list or a whole one, read as empty or with the result, and
// the next save leaves nothing else behind.
void TestHscFile::firstSaveKilledAtEachStep()
{
    QFETCH(QString, operation);
    const QString folder = useGameFolder();
    const QByteArray entered = fixture(u"worked-one.out"_s);
    int kills = 0;
    for (bool killed = true; killed; ++kills) {
        QVERIFY(QDir(folder).removeRecursively() && QDir().mkdir(folder));
        const pid_t game = ::fork();
        if (game == 0) {
            stepsLeft = kills + 1;
            listfile::setFaultPoint([] {
                if (--stepsLeft == 0)
                    ::raise(SIGKILL);
            });
            TopTenList list;
            if (operation == u"result")
                list.enterResult(path,
                                 freshEntry(45, u"02:13:7"_s, QDate(2007, 3, 5), u"Spieler"_s));
            else
                list.load(path);
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(game, &status, 0), game);
        killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        QVERIFY(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0));

        const QByteArray found = QFileInfo::exists(path) ? readBytes(path) : QByteArray("(none)");
        QVERIFY2(found == "(none)" || found == "LEER\r\n" || found == entered, found.constData());
        const TopTenList::Contents after = hsc.load(path);
        QVERIFY(after.ok());
        QVERIFY(after.empty || after.entriesText == QString::fromLatin1(entered));
        QVERIFY(hsc.clear(path).ok());
        QCOMPARE(treeOf(folder), QStringList{u"HSCLeicht.HSC"_s});
        if (!killed && operation == u"result")
            QCOMPARE(found, entered);
    }
    // Every step was reached: the lock, the temporary file of the empty list and of the result.
    QVERIFY2(kills > (operation == u"result" ? 10 : 4), qPrintable(QString::number(kills)));
}

QTEST_GUILESS_MAIN(TestHscFile)
#include "tst_hscfile.moc"
