// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The TOP TEN window and result entry through it: the menu view, a fresh result with its banner
// and cues, results that do not enter, delete-all, failures of the file system, and the layout.
#include "TestFiles.h"

#include "ModalHelper.h"

#include "game/Level.h"
#include "highscore/ListLock.h"
#include "highscore/ListNames.h"
#include "highscore/Ranking.h"
#include "pictures/PictureStore.h"
#include "platform/SwitchableSound.h"
#include "platform/doubles/PlatformDoubles.h"
#include "ui/Style.h"
#include "ui/TopTenRecords.h"
#include "ui/TopTenWindow.h"
#include "ui/texts/TopTenTexts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The caption of the easy level's list when it is opened from the menu, with its three spaces
// before the colon; menuShowsTheListStill compares the window's title against it.
const QString menuCaption = u"TOP TEN für die Spielstärke   :  Leicht (18 Bildpaare)"_s;

// What the window showed while it was open.
struct Seen {
    // Set by the modal watch for any modal widget at all, so it also tells a foreign box apart
    // from nothing opening.
    bool opened = false;
    // True only when the modal is a TopTenWindow, is the one the lists hold, is parented to the
    // fixture's owner and is modal; a foreign modal leaves it false.
    bool isTheListsWindow = false;
    QString caption;
    QStringList lines;
    // Rows selected at the moment of opening: empty from the menu, the fresh result's row after
    // entry, such as {9} for the tenth place.
    QList<int> selectedRows;
    // Whether the banner timer was already running when the window appeared, which only a fresh
    // result does.
    bool scrolling = false;
    // A copy of the cues played before act runs, so it shows which sounds came before the window
    // opened.
    QStringList soundsWhenOpen;
};

// The window's parts, found as a test finds any widget: by objectName.
QListWidget* listOf(QWidget* window)
{
    // child<> is the tests' lookup by objectName; every part of the window is reached this way,
    // never by layout position.
    return child<QListWidget>(window, u"list"_s);
}

QTimer* bannerTimerOf(QWidget* window)
{
    // The banner timer is looked up by name because it has no accessor.
    auto* timer = window->findChild<QTimer*>(u"bannerTimer"_s);
    // A missing timer ends the run with qFatal, so callers may dereference the result without a
    // check.
    if (!timer)
        qFatal("no bannerTimer");
    return timer;
}

// One level's list in a temporary program folder, and a finished game's result.
struct Fixture {
    // lists is declared after platform, cues and owner, so those members already exist when it is
    // built from them; reordering the members would hand it unconstructed ones.
    explicit Fixture(const PictureStore& pictures)
        : lists(platform, cues, pictures, &owner)
    {}

    // Makes run call showList, as the menu does.
    void fromMenu() { freshResultWanted = false; }
    // Makes run call enterResult with the fixture's moves, time and player name, as the end of a
    // game does.
    void freshResult() { freshResultWanted = true; }

    // What the menu or the end of a game asks of the lists.
    void run()
    {
        // Set on every run rather than at construction, so a test that changes path first is
        // followed; for path "programm/HSCLeicht.HSC" the records folder becomes dir/programm.
        platform.paths.recordsFolder = QFileInfo(path).path();
        if (freshResultWanted)
            lists.enterResult(Level::easy(), moves, time, playerName);
        else
            lists.showList(Level::easy());
    }

    // Runs result entry; when a window opens, notes what it shows, runs act and presses OK.
    Seen process(const std::function<void(TopTenWindow*)>& act = {})
    {
        Seen seen;
        // The watch is set before run because the window is handled from inside run; the callback
        // inspects it, runs act and closes it.
        whenModal([&](QWidget* modal) {
            auto* window = qobject_cast<TopTenWindow*>(modal);
            seen.opened = true;
            seen.isTheListsWindow = window && window == lists.window()
                                    && window->parentWidget() == &owner && window->isModal();
            // Any other modal is closed at once so run can finish; opened stays true while
            // isTheListsWindow stays false.
            if (!window) {
                modal->close();
                return;
            }
            seen.caption = window->windowTitle();
            for (int row = 0; row < listOf(window)->count(); ++row)
                seen.lines.append(listOf(window)->item(row)->text());
            for (const QModelIndex& index : listOf(window)->selectionModel()->selectedRows())
                seen.selectedRows.append(index.row());
            seen.scrolling = bannerTimerOf(window)->isActive();
            // Copied here, before act, so sounds that act triggers do not count as played before
            // opening.
            seen.soundsWhenOpen = test.sound.played;
            if (act)
                act(window);
            // OK is pressed only while the lists still hold a window, since act may already have
            // closed it.
            if (lists.window())
                child<QPushButton>(window, u"okButton"_s)->click();
        });
        // Returns once the window, if one opened, has been closed by the watch.
        run();
        // Drops the watch when no modal appeared, so it cannot fire in a later step of the same
        // test.
        cancelModalWatches();
        return seen;
    }

    // Runs result entry where a message box takes the window's place: the first box shown, and
    // whether a window was open while it showed.
    std::pair<ScriptedMessageBox::Call, bool> processToMessage()
    {
        bool windowOpen = false;
        // Called as each box is shown; the flag stays true once any box found the lists' window or
        // another modal open.
        test.messages.onShow = [&](const ScriptedMessageBox::Call&) {
            windowOpen = windowOpen || lists.window() || QApplication::activeModalWidget();
        };
        // A window that opens in place of the box is closed at once, and counts as open.
        whenModal([&](QWidget* modal) {
            windowOpen = true;
            modal->close();
        });
        run();
        cancelModalWatches();
        // Cleared because the callback captures the local flag, which is gone once this returns.
        test.messages.onShow = nullptr;
        // With no box shown, a call with the text "(no box)", the Information icon and YesNo
        // buttons is returned, so callers can compare its fields at once and the comparison shows
        // the text.
        if (test.messages.calls.isEmpty())
            return {{u"(no box)"_s, {}, MsgIcon::Information, MsgButtons::YesNo}, windowOpen};
        return {test.messages.calls.first(), windowOpen};
    }

    QTemporaryDir dir;
    // The test doubles are rooted in the temporary folder, so nothing outside it is touched.
    TestPlatform test{dir.path()};
    Platform platform = test.platform();
    // The switch wraps the recording sound double; freshResult shows checker still played with it
    // off, while applause needs it on.
    SwitchableSound cues{test.sound};
    QWidget owner;
    TopTenRecords lists;
    // The easy level's list file inside the temporary folder; tests write fixtures here before
    // run.
    QString path = topTenPath(Level::easy(), dir.path());
    bool freshResultWanted = false;
    // With nine.in this result of 120 moves in 05:00:0 becomes the tenth line; with ten.in it does
    // not enter, because its tenth line is 60 moves.
    int moves = 120;
    QString time = u"05:00:0"_s;
    QString playerName = u"Spieler"_s;
};

// Counts the paint events of the widget it watches.
class PaintCounter : public QObject {
public:
    // Holds a reference, so the counted int must outlive the filter.
    explicit PaintCounter(int& paints)
        : paints_(paints)
    {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Only paint events are counted; every event, painted or not, is passed on by returning
        // false.
        if (event->type() == QEvent::Paint)
            ++paints_;
        return false;
    }

private:
    int& paints_;
};

// Answers every box with OK and notes what a screen reader calls it.
class NamedBoxes final : public MessageBoxService {
public:
    // Every box is answered Ok whatever its buttons, and the spoken name is recorded when set,
    // else the title.
    MsgResult show(QWidget*, const QString&, const QString& title, MsgIcon, MsgButtons) override
    {
        names.append(spokenName().isEmpty() ? title : spokenName());
        return MsgResult::Ok;
    }
    QStringList names;
};

// The saved result's cue, asked for by its bare name as every cue is.
const QString checker = u"checker"_s;

} // namespace

// Each test builds its own Fixture; only the PictureStore is shared between them.
class TestTopTenWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The embedded fonts are registered once, so point sizes and text widths in layout and
    // textsFitAndScreenshot do not depend on the system's fonts.
    void initTestCase() { style::registerEmbeddedFonts(); }
    // A failing check returns early from the test, so a watch set by process could still be
    // pending; it is dropped here after every test.
    void cleanup() { cancelModalWatches(); }
    void menuShowsTheListStill();
    void sorryInsteadOfTheWindow_data();
    void sorryInsteadOfTheWindow();
    void freshResult_data();
    void freshResult();
    void highlightOnlyOnAFreshLine_data();
    void highlightOnlyOnAFreshLine();
    void deleteAll_data();
    void deleteAll();
    void deleteAllFailingKeepsTheList();
    void fileSystemFailures_data();
    void fileSystemFailures();
    void hugeFileFromTheMenu();
    void busyListIsWaitedFor();
    void busyListLetsThePlayerChoose_data();
    void busyListLetsThePlayerChoose();
    void layout_data();
    void layout();
    void keyboard();
    void textsFitAndScreenshot();
    void bannerOfTheWorkedExample();
    void bannerLengthBounds();
    void bannerTicks();
    void newsGoesToTheFirstBoxOfAResult();

private:
    PictureStore pictures;
};

void TestTopTenWindow::menuShowsTheListStill()
{
    Fixture f(pictures);
    // ten.in holds a full list of ten lines.
    writeBytes(f.path, fixture(u"ten.in"_s));
    f.fromMenu();
    const Seen seen = f.process();

    QVERIFY(seen.opened);
    QVERIFY(seen.isTheListsWindow);
    QCOMPARE(seen.caption, menuCaption);
    QCOMPARE(seen.lines.size(), 10);
    // A line shows moves in three digits, the time, the date and the name, each after spaces.
    QCOMPARE(seen.lines.first(), u" 038   01:59:2  03.03.07  Gast"_s);
    QCOMPARE(seen.lines.last(), u" 060   03:00:0  02.03.07  Clara"_s);
    QVERIFY(seen.selectedRows.isEmpty());
    QVERIFY(!seen.scrolling);
    // Showing a list from the menu plays no cue and opens no box.
    QVERIFY(f.test.sound.played.isEmpty());
    QVERIFY(f.test.messages.calls.isEmpty());
    // The file stays byte for byte as it was written.
    QCOMPARE(readBytes(f.path), fixture(u"ten.in"_s));
    QVERIFY(!f.lists.window()); // discarded on close
}

void TestTopTenWindow::sorryInsteadOfTheWindow_data()
{
    QTest::addColumn<QByteArray>("bytes"); // null: no file
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<QString>("text");
    const QString noGame = u"Hier wurde noch kein Spiel eingetragen !"_s;
    QTest::newRow("menu, no file") << QByteArray() << true << noGame;
    QTest::newRow("menu, LEER") << QByteArray("LEER\r\n") << true << noGame;
    // The LEER marker counts as an empty list even when entries follow it on the same line.
    QTest::newRow("menu, LEER plus entries")
        << QByteArray("LEER045/02:13:7/05.03.07/Spieler/\r\n") << true << noGame;
    // What an older version left when it was killed while creating the list.
    QTest::newRow("menu, empty file") << QByteArray("") << true << noGame;
    // 60 moves in 03:00:0 equal the tenth line exactly; a tie with place 10 does not enter, and
    // the sorry text differs from the menu's.
    QTest::newRow("result, tie with place 10")
        << fixture(u"ten.in"_s) << false << u"Reicht leider nicht für die TOP TEN !"_s;
}

void TestTopTenWindow::sorryInsteadOfTheWindow()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, fromMenu);
    QFETCH(QString, text);
    Fixture f(pictures);
    // A null array writes no file at all, which is the "no file" row.
    if (!bytes.isNull())
        writeBytes(f.path, bytes);
    f.moves = 60;
    f.time = u"03:00:0"_s; // the tenth line's result
    fromMenu ? f.fromMenu() : f.freshResult();
    const auto [call, windowOpen] = f.processToMessage();

    QCOMPARE(f.test.messages.calls.size(), 1);
    QCOMPARE(call.text, text);
    QCOMPARE(call.title, u"SORRY"_s);
    QCOMPARE(call.icon, MsgIcon::Exclamation);
    QCOMPARE(call.buttons, MsgButtons::Ok);
    QVERIFY(!windowOpen);
    QVERIFY(f.test.sound.played.isEmpty());
    // With no file, the call leaves the file created and holding only LEER\r\n; an existing file
    // is left unchanged.
    QCOMPARE(readBytes(f.path), bytes.isNull() ? QByteArray("LEER\r\n") : bytes);
}

void TestTopTenWindow::freshResult_data()
{
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<bool>("applause");
    QTest::newRow("sound on: checker, then applause") << true << true;
    QTest::newRow("sound off: checker only") << false << false;
}

void TestTopTenWindow::freshResult()
{
    QFETCH(bool, soundOn);
    QFETCH(bool, applause);
    Fixture f(pictures);
    writeBytes(f.path, fixture(u"nine.in"_s));
    // Off keeps the checker cue and drops applause, as the two data rows expect.
    f.cues.setOn(soundOn);
    f.freshResult();
    // The full banner for place 10; the window's captions are cut from it.
    const QString banner = u"BRAVO   Spieler !! Glückwunsch  zum 10. Platz in der Liste : "
                           u"Leicht (18 Bildpaare)   >>>>>  "_s;
    QStringList ticked;
    const Seen seen = f.process([&](TopTenWindow* window) {
        // The banner moves every 250 ms; the ticks below are driven by hand rather than waiting
        // for the timer.
        QCOMPARE(bannerTimerOf(window)->interval(), 250);
        for (int tick = 0; tick < 3; ++tick) {
            window->scrollBanner();
            ticked.append(window->windowTitle());
        }
    });

    QVERIFY(seen.isTheListsWindow);
    // On opening the caption is the banner's first 45 characters, bannerFirstCaptionLength as
    // bannerOfTheWorkedExample shows.
    QCOMPARE(seen.caption, banner.left(45));
    QVERIFY(seen.scrolling);
    QCOMPARE(seen.lines.size(), 10);
    QCOMPARE(seen.selectedRows, QList<int>{9});
    QCOMPARE(seen.lines.at(9), u" 120   05:00:0  05.03.07  Spieler"_s);
    // The first tick shows 55 characters from the start, and each later tick shifts the start by
    // one: left(55), mid(1,55), mid(2,55).
    QCOMPARE(ticked, (QStringList{banner.left(55), banner.mid(1, 55), banner.mid(2, 55)}));
    QStringList sounds{checker};
    if (applause)
        sounds.append(u"applause"_s);
    // Equal to the final list below, so every cue was already played before the window opened.
    QCOMPARE(seen.soundsWhenOpen, sounds);
    QCOMPARE(f.test.sound.played, sounds);
    QVERIFY(f.test.messages.calls.isEmpty());
    // nine.out is nine.in with the new line saved, written before the window appears.
    QCOMPARE(readBytes(f.path), fixture(u"nine.out"_s));
    QVERIFY(ticked.first().contains(u"zum 10. Platz"_s)); // the place the result took
}

void TestTopTenWindow::highlightOnlyOnAFreshLine_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<int>("highlighted"); // -1: none
    QTest::newRow("from the menu: no line") << true << -1;
    QTest::newRow("fresh result: its line") << false << 9;
}

// The list holds the focus. Each line is drawn as it would be without the focus and without a
// selection, except the line of a fresh result.
void TestTopTenWindow::highlightOnlyOnAFreshLine()
{
    QFETCH(bool, fromMenu);
    QFETCH(int, highlighted);
    Fixture f(pictures);
    writeBytes(f.path, fixture(u"nine.in"_s));
    fromMenu ? f.fromMenu() : f.freshResult();
    bool focused = false;
    QImage shown;
    QImage plain;
    QList<QRect> rows;
    f.process([&](TopTenWindow* window) {
        QListWidget* list = listOf(window);
        // The window must be active for the list to get the focus that the first grab is meant to
        // show.
        makeActive(window);
        list->setFocus();
        focused = QTest::qWaitFor([&] { return list->hasFocus(); });
        // This grab has the focus in the list and the fresh result's row selected.
        shown = list->viewport()->grab().toImage();
        child<QPushButton>(window, u"okButton"_s)->setFocus();
        // With the focus on OK and no selection, the second grab is the plain drawing to compare
        // against.
        list->clearSelection();
        plain = list->viewport()->grab().toImage();
        // Item rectangles are in logical pixels; scaling them by the image's ratio finds the same
        // row in the grabbed image.
        const qreal ratio = shown.devicePixelRatio();
        for (int row = 0; row < list->count(); ++row) {
            const QRectF r = list->visualItemRect(list->item(row));
            rows.append(QRectF(r.topLeft() * ratio, r.size() * ratio).toAlignedRect());
        }
    });
    QVERIFY(focused);
    QVERIFY(rows.size() >= 9);
    for (int row = 0; row < rows.size(); ++row)
        QVERIFY2((shown.copy(rows[row]) != plain.copy(rows[row])) == (row == highlighted),
                 qPrintable(u"line %1"_s.arg(row + 1)));
}

void TestTopTenWindow::deleteAll_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<MsgResult>("answer");
    QTest::newRow("fresh result, Yes") << false << MsgResult::Yes;
    QTest::newRow("fresh result, No") << false << MsgResult::No;
    QTest::newRow("menu, Yes") << true << MsgResult::Yes;
}

void TestTopTenWindow::deleteAll()
{
    QFETCH(bool, fromMenu);
    QFETCH(MsgResult, answer);
    Fixture f(pictures);
    writeBytes(f.path, fixture(u"nine.in"_s));
    fromMenu ? f.fromMenu() : f.freshResult();
    // After a fresh result the file already holds the saved result, nine.out, when the delete
    // button is pressed.
    const QByteArray before = fromMenu ? fixture(u"nine.in"_s) : fixture(u"nine.out"_s);
    // The scripted box answers the confirmation with this value.
    f.test.messages.answers = {answer};
    int linesAfter = -1;
    QByteArray fileAfter;
    bool stillScrolling = false;
    f.process([&](TopTenWindow* window) {
        child<QPushButton>(window, u"deleteAllButton"_s)->click();
        linesAfter = listOf(window)->count();
        fileAfter = readBytes(f.path);
        stillScrolling = bannerTimerOf(window)->isActive();
    });

    QCOMPARE(f.test.messages.calls.size(), 1);
    const ScriptedMessageBox::Call call = f.test.messages.calls.first();
    QCOMPARE(call.text, u"Wirklich alle TOPTEN-Einträge löschen ?"_s);
    QCOMPARE(call.title, u"ACHTUNG"_s);
    QCOMPARE(call.icon, MsgIcon::Question);
    QCOMPARE(call.buttons, MsgButtons::YesNo);
    const bool yes = answer == MsgResult::Yes;
    // Yes empties the list; No keeps it: 10 lines after a fresh result, 10 - 1 = 9 from the menu,
    // since nine.in has nine.
    QCOMPARE(linesAfter, yes ? 0 : 10 - int(fromMenu));
    // Deleting writes the bare LEER\r\n marker back, not an empty file.
    QCOMPARE(fileAfter, yes ? QByteArray("LEER\r\n") : before);
    QCOMPARE(readBytes(f.path), fileAfter);
    // Deleting does not stop the banner: it goes on exactly when the window was opened for a fresh
    // result.
    QCOMPARE(stillScrolling, !fromMenu);

    // After the list is deleted, opening it from the menu gives the no-game box instead of a
    // window.
    if (yes) { // the level has no entries now
        f.test.messages.calls.clear();
        f.fromMenu();
        f.processToMessage();
        QCOMPARE(f.test.messages.calls.size(), 1);
        QCOMPARE(f.test.messages.calls.first().text, u"Hier wurde noch kein Spiel eingetragen !"_s);
    }
}

void TestTopTenWindow::deleteAllFailingKeepsTheList()
{
    Fixture f(pictures);
    writeBytes(f.path, fixture(u"ten.in"_s));
    f.fromMenu();
    f.test.messages.answers = {MsgResult::Yes};
    int linesAfter = -1;
    f.process([&](TopTenWindow* window) {
        // The file's place is taken by a folder while the window is open: the write must fail.
        QFile::remove(f.path);
        QDir(f.dir.path()).mkdir(topTenFileName(Level::easy()));
        child<QPushButton>(window, u"deleteAllButton"_s)->click();
        linesAfter = listOf(window)->count();
    });

    // Two boxes: the confirmation, answered Yes, and then the failure of the write.
    QCOMPARE(f.test.messages.calls.size(), 2);
    const ScriptedMessageBox::Call failure = f.test.messages.calls.at(1);
    QCOMPARE(failure.title, u"FEHLER !"_s);
    QCOMPARE(failure.icon, MsgIcon::Exclamation);
    QVERIFY(failure.text.contains(u"gespeichert"_s));
    QVERIFY(failure.text.endsWith(u"Die Einträge bleiben erhalten."_s));
    // The shown list keeps all ten lines when the write fails.
    QCOMPARE(linesAfter, 10);
}

void TestTopTenWindow::fileSystemFailures_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("menu, folder is a regular file") << true << u"file"_s;
    QTest::newRow("menu, list path is a folder") << true << u"folder"_s;
    QTest::newRow("result, folder is a regular file") << false << u"file"_s;
    QTest::newRow("result, list path is a folder") << false << u"folder"_s;
    QTest::newRow("result, read-only list") << false << u"read-only list"_s;
}

void TestTopTenWindow::fileSystemFailures()
{
    QFETCH(bool, fromMenu);
    QFETCH(QString, obstacle);
    Fixture f(pictures);
    if (obstacle == u"file") {
        // A regular file takes the folder's name, and path points inside it; run then sets that
        // file as the records folder.
        writeBytes(f.dir.filePath(u"programm"_s), "not a folder");
        f.path = f.dir.filePath(u"programm/HSCLeicht.HSC"_s);
    } else if (obstacle == u"folder") {
        // A folder with the list's own file name stands where the list should be.
        QVERIFY(QDir(f.dir.path()).mkdir(topTenFileName(Level::easy())));
    } else {
        writeBytes(f.path, "LEER\r\n");
        // Only read permissions are left, so reading succeeds but saving fails.
        QVERIFY(
            QFile::setPermissions(f.path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    fromMenu ? f.fromMenu() : f.freshResult();
    const auto [call, windowOpen] = f.processToMessage();

    QCOMPARE(f.test.messages.calls.size(), 1);
    QCOMPARE(call.title, u"FEHLER !"_s);
    QCOMPARE(call.icon, MsgIcon::Exclamation);
    QCOMPARE(call.buttons, MsgButtons::Ok);
    // The message opens with the file's path in native separators on its own line.
    QVERIFY(call.text.startsWith(u"Die TOP TEN-Datei\n"_s + QDir::toNativeSeparators(f.path)));
    // The last sentence about the result appears only for a fresh result, never from the menu.
    QCOMPARE(call.text.endsWith(u"Das Ergebnis wurde nicht eingetragen."_s), !fromMenu);
    QVERIFY(!windowOpen);
    QVERIFY(f.test.sound.played.isEmpty()); // no "checker" for a result not saved
    if (obstacle == u"read-only list") {
        QCOMPARE(call.text, u"Die TOP TEN-Datei\n"_s + QDir::toNativeSeparators(f.path)
                                + u"\nkonnte nicht gespeichert werden.\nSie ist schreibgeschützt.\n"
                                  u"Nichts daran wird verändert.\nDas Ergebnis wurde nicht "
                                  u"eingetragen."_s);
        QCOMPARE(readBytes(f.path), QByteArray("LEER\r\n"));
    }
}

void TestTopTenWindow::hugeFileFromTheMenu()
{
    Fixture f(pictures);
    QByteArray entries;
    // Repeated entries, with no line breaks, until the file reaches 1 MiB.
    while (entries.size() < 1024 * 1024)
        entries += "045/02:13:7/05.03.07/Spieler/";
    writeBytes(f.path, entries);
    f.fromMenu();
    const auto [call, windowOpen] = f.processToMessage();
    QCOMPARE(call.title, u"FEHLER !"_s);
    QVERIFY(call.text.contains(u"zu groß"_s));
    QVERIFY(!windowOpen);
    // The oversized file is reported and left as it was.
    QCOMPARE(readBytes(f.path), entries);
}

// Another game holds the list for longer than a save takes (a slow disk): the result waits for it
// while the window goes on painting, and goes in once the list is free, without asking.
void TestTopTenWindow::busyListIsWaitedFor()
{
    Fixture f(pictures);
    writeBytes(f.path, fixture(u"nine.in"_s));
    // A patience of a minute is longer than the two seconds the lock is held, so the player is
    // never asked.
    f.lists.setBusyPatience(std::chrono::minutes(1));
    auto otherGame = std::make_unique<ListLock>(f.path);
    // A zero wait succeeds here because no one else holds the lock yet.
    QVERIFY(otherGame->acquire(std::chrono::milliseconds(0)));
    // The owner is shown so that its update calls can produce paint events.
    f.owner.show();
    int paints = 0;
    PaintCounter counter(paints);
    f.owner.installEventFilter(&counter);

    // The other game lets go after longer than the one and a half seconds a save once waited at
    // most; only a window whose events go on being processed meanwhile ever gets there.
    QElapsedTimer held;
    held.start();
    QTimer otherGamesDisk;
    // Every 20 ms the owner is asked to repaint, and after 2000 ms the lock is released by
    // destroying it; both run only while events are processed during the wait.
    connect(&otherGamesDisk, &QTimer::timeout, &otherGamesDisk, [&] {
        f.owner.update();
        if (held.elapsed() > 2000)
            otherGame.reset();
    });
    otherGamesDisk.start(20);
    f.freshResult();
    const Seen seen = f.process();

    QVERIFY(!otherGame);
    // More than one paint shows the window kept painting while the result waited.
    QVERIFY(paints > 1);
    QVERIFY(seen.opened);
    QCOMPARE(seen.lines.size(), 10);
    QCOMPARE(seen.selectedRows, QList<int>{9});
    QVERIFY(f.test.messages.calls.isEmpty());
    // The saved result's cue comes first, as after a save without waiting.
    QCOMPARE(f.test.sound.played.first(), checker);
    QVERIFY(readBytes(f.path).contains("/Spieler/"));
}

void TestTopTenWindow::busyListLetsThePlayerChoose_data()
{
    QTest::addColumn<MsgResult>("answer");
    QTest::newRow("wait on") << MsgResult::Retry;
    QTest::newRow("give the result up") << MsgResult::Cancel;
}

// The list stays busy beyond the patience: the player is asked, and the result is entered, or given
// up only by that choice.
void TestTopTenWindow::busyListLetsThePlayerChoose()
{
    QFETCH(MsgResult, answer);
    Fixture f(pictures);
    const QByteArray old = fixture(u"nine.in"_s);
    writeBytes(f.path, old);
    // Zero patience makes the question appear at the first busy attempt.
    f.lists.setBusyPatience(std::chrono::milliseconds(0));
    auto otherGame = std::make_unique<ListLock>(f.path);
    QVERIFY(otherGame->acquire(std::chrono::milliseconds(0)));
    f.test.messages.answers = {answer};
    // The lock is released as the question shows, so a Retry finds the list free.
    f.test.messages.onShow = [&](const ScriptedMessageBox::Call&) { otherGame.reset(); };
    f.freshResult();
    // Only Retry is expected to open the window; Cancel just runs, and the comma expression yields
    // an empty Seen.
    const Seen seen = answer == MsgResult::Retry ? f.process() : (f.run(), Seen());

    QCOMPARE(f.test.messages.calls.size(), 1);
    const ScriptedMessageBox::Call& call = f.test.messages.calls.first();
    QCOMPARE(call.text, u"Ein anderes laufendes Spiel ändert gerade die TOP TEN-Liste „Leicht (18 "
                        u"Bildpaare)“ und ist damit noch nicht fertig.\nMit „Wiederholen“ wartet "
                        u"dieses Spiel weiter, um das Ergebnis einzutragen; mit „Abbrechen“ wird "
                        u"das Ergebnis nicht eingetragen."_s);
    QCOMPARE(call.title, u"TOP TEN"_s);
    QCOMPARE(call.icon, MsgIcon::Question);
    QCOMPARE(call.buttons, MsgButtons::RetryCancel);
    if (answer == MsgResult::Retry) {
        QVERIFY(seen.opened);
        QCOMPARE(seen.lines.size(), 10);
        QVERIFY(readBytes(f.path).contains("/Spieler/"));
    } else {
        QVERIFY(!f.lists.window());
        QVERIFY(f.test.sound.played.isEmpty());
        // Giving up leaves the file exactly as it was and plays no cue.
        QCOMPARE(readBytes(f.path), old);
    }
}

void TestTopTenWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<double>("points");
    // Rectangles are given in twips and converted with twipsRect, which the test compares against
    // widget geometry.
    QTest::newRow("list") << u"list"_s << QString() << QRect(960, 480, 6135, 3660) << 13.5;
    QTest::newRow("movesHeading") << u"movesHeading"_s << u"Züge"_s << QRect(1080, 120, 855, 375)
                                  << 13.5;
    QTest::newRow("timeHeading") << u"timeHeading"_s << u"Zeit"_s << QRect(1920, 120, 855, 375)
                                 << 13.5;
    QTest::newRow("dateHeading") << u"dateHeading"_s << u"Datum"_s << QRect(3120, 120, 1215, 375)
                                 << 13.5;
    QTest::newRow("nameHeading") << u"nameHeading"_s << u"Name"_s << QRect(4680, 120, 1215, 495)
                                 << 13.5;
    QTest::newRow("place1") << u"place1"_s << u"1"_s << QRect(720, 480, 255, 375) << 12.0;
    // The top edges of places 2 to 9, at uneven steps.
    const int tops[] = {900, 1250, 1600, 1980, 2350, 2710, 3070, 3430};
    for (int i = 0; i < 8; ++i) {
        const QString name = u"place%1"_s.arg(i + 2);
        QTest::newRow(qPrintable(name))
            << name << QString::number(i + 2) << QRect(720, tops[i], 255, 375) << 12.0;
    }
    // Place 10 is wider and starts 120 twips further left, so its right edge at 600 + 375 = 975
    // lines up with the others' 720 + 255.
    QTest::newRow("place10") << u"place10"_s << u"10"_s << QRect(600, 3800, 375, 375) << 12.0;
    QTest::newRow("okButton") << u"okButton"_s << u"&OK"_s << QRect(960, 4320, 1455, 495) << 9.75;
    QTest::newRow("deleteAllButton")
        << u"deleteAllButton"_s << u"&Löschen"_s << QRect(5640, 4320, 1455, 495) << 9.75;
}

void TestTopTenWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, twips);
    QFETCH(double, points);
    // A bare TestPlatform and an empty TopTenList are enough to build the window directly for its
    // layout.
    TestPlatform test;
    Platform platform = test.platform();
    TopTenList hsc;
    TopTenWindow window(platform, pictures, hsc, QString(), QString());
    QCOMPARE(window.objectName(), u"topTenWindow"_s);
    QCOMPARE(window.windowTitle(), u"TOP TEN"_s);
    QCOMPARE(window.size(), QSize(503, 332));
    // The window offers no close button, so OK is the way out.
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // Built without a fresh result, the window starts with the banner still.
    QVERIFY(!bannerTimerOf(&window)->isActive());

    auto* widget = child<QWidget>(&window, name);
    QCOMPARE(widget->geometry(),
             twipsRect(twips.left(), twips.top(), twips.width(), twips.height()));
    QCOMPARE(widget->font().pointSizeF(), points);
    // Every widget checked here is drawn in a bold font.
    QVERIFY(widget->font().bold());
    if (auto* label = qobject_cast<QLabel*>(widget))
        QCOMPARE(label->text(), text);
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(button->text(), text);
        QCOMPARE(button->palette().color(QPalette::Button), QColor(255, 192, 128));
        QCOMPARE(button->toolTip(), name == u"okButton"_s ? u"Alles klar, ich will hier weg !!!"_s
                                                          : u"ALLE TopTen Einträge löschen"_s);
    }
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        QVERIFY(list->isSortingEnabled());
        QCOMPARE(list->palette().color(QPalette::Base), QColor(224, 224, 224));
        QCOMPARE(list->palette().color(QPalette::Text), QColor(0, 0, 255));
    }
}

void TestTopTenWindow::keyboard()
{
    Fixture f(pictures);
    writeBytes(f.path, fixture(u"ten.in"_s));
    f.fromMenu();
    QStringList focusOrder;
    bool altL = false;
    bool altO = false;
    f.process([&](TopTenWindow* window) {
        // Activating the window and processing events lets the initial focus settle before it is
        // read.
        window->activateWindow();
        QCoreApplication::processEvents();
        // The focus is recorded before each Tab, giving the three widgets in tab order starting at
        // the list.
        for (int step = 0; step < 3; ++step) {
            focusOrder.append(window->focusWidget() ? window->focusWidget()->objectName()
                                                    : QString());
            QTest::keyClick(window, Qt::Key_Tab);
        }
        // An access key presses its button (an animated click, released by a timer later).
        QTest::keyClick(window, Qt::Key_L, Qt::AltModifier);
        // Read right after the key, while the animated click still holds the button down; only the
        // delete button may be down.
        altL = child<QPushButton>(window, u"deleteAllButton"_s)->isDown()
               && !child<QPushButton>(window, u"okButton"_s)->isDown();
        QTest::keyClick(window, Qt::Key_O, Qt::AltModifier);
        altO = child<QPushButton>(window, u"okButton"_s)->isDown();
    });
    QCOMPARE(focusOrder, (QStringList{u"list"_s, u"okButton"_s, u"deleteAllButton"_s}));
    QVERIFY(altL);
    QVERIFY(altO);
}

// Every text fits its box. With PARILO_SCREENSHOT set to a file name, the window with a fresh
// result is saved there; the offscreen platform draws no frame, so the caption is drawn above it.
void TestTopTenWindow::textsFitAndScreenshot()
{
    Fixture f(pictures);
    writeBytes(f.path, fixture(u"ten.in"_s));
    // A strong result with a non-ASCII name, so the widest texts and the umlaut are measured.
    f.moves = 44;
    f.time = u"02:00:0"_s;
    f.playerName = u"Jürgen"_s;
    f.freshResult();
    QStringList tooSmall;
    QImage shot;
    f.process([&](TopTenWindow* window) {
        // Four ticks make the caption scrolled rather than the first one.
        for (int tick = 0; tick < 4; ++tick)
            window->scrollBanner();
        for (auto* label : window->findChildren<QLabel*>()) {
            const QFontMetrics metrics(label->font());
            if (metrics.horizontalAdvance(label->text()) > label->width()
                || metrics.height() > label->height())
                tooSmall.append(label->objectName());
        }
        for (auto* button : window->findChildren<QPushButton*>()) {
            const QFontMetrics metrics(button->font());
            // The ampersand is not drawn, so it is removed; 8 pixels are kept for the button's
            // frame.
            if (metrics.horizontalAdvance(button->text().remove(u'&')) + 8 > button->width())
                tooSmall.append(button->objectName());
        }
        const QFontMetrics listMetrics(listOf(window)->font());
        for (int row = 0; row < listOf(window)->count(); ++row)
            if (listMetrics.horizontalAdvance(listOf(window)->item(row)->text())
                > listOf(window)->viewport()->width())
                tooSmall.append(listOf(window)->item(row)->text());

        const QPixmap client = window->grab();
        // A 24-pixel strip above the window carries the caption that the offscreen platform does
        // not draw.
        shot = QImage(client.width(), client.height() + 24, QImage::Format_RGB32);
        shot.fill(QColor(0, 84, 166));
        QPainter painter(&shot);
        painter.drawPixmap(0, 24, client);
        painter.setPen(Qt::white);
        painter.setFont(style::msSansSerif(9));
        painter.drawText(QRect(6, 0, client.width() - 12, 24), Qt::AlignVCenter,
                         window->windowTitle());
    });
    QVERIFY2(tooSmall.isEmpty(), qPrintable(tooSmall.join(u", "_s)));
    QVERIFY(!shot.isNull());
    const QString out = qEnvironmentVariable("PARILO_SCREENSHOT");
    // The image is always made, but it is saved only when PARILO_SCREENSHOT names a file.
    if (!out.isEmpty())
        QVERIFY(shot.save(out));
}

void TestTopTenWindow::bannerOfTheWorkedExample()
{
    const QString banner = texts::banner(u"Spieler"_s, 3, texts::levelTitle(Level::easy()));
    QCOMPARE(banner, u"BRAVO   Spieler !! Glückwunsch  zum 3. Platz in der Liste : "
                     u"Leicht (18 Bildpaare)   >>>>>  "_s);
    // 91 characters for "Spieler", place 3 and the easy level.
    QCOMPARE(banner.size(), 91);
    // The first caption ends with the space after "Platz".
    QCOMPARE(banner.left(bannerFirstCaptionLength),
             u"BRAVO   Spieler !! Glückwunsch  zum 3. Platz "_s);
}

void TestTopTenWindow::bannerLengthBounds()
{
    // With "A" in place of "Spieler" the easy banner loses six characters: 91 - 6 = 85.
    QCOMPARE(texts::banner(u"A"_s, 1, texts::levelTitle(Level::easy())).size(), 85);
    QCOMPARE(texts::banner(u"ABCDEFGHIJ"_s, 10, texts::levelTitle(Level::hard())).size(), 95);
}

void TestTopTenWindow::bannerTicks()
{
    const QString banner = texts::banner(u"Spieler"_s, 3, texts::levelTitle(Level::easy()));
    // pos counts from 1; each call returns 55 characters beginning at pos - 1 and advances pos by
    // one.
    std::int16_t pos = 1;
    const QString first = bannerCaption(banner, pos);
    QCOMPARE(first, banner.left(55));
    QCOMPARE(pos, std::int16_t(2));
    QCOMPARE(bannerCaption(banner, pos), banner.mid(1, 55));

    // At pos 91 the caption is the last character followed by the first 54, and pos wraps to 1.
    pos = 91; // the last character, then the banner again from its beginning
    QCOMPARE(bannerCaption(banner, pos), banner.right(1) + banner.left(54));
    QCOMPARE(pos, std::int16_t(1));

    // Endless: after as many ticks as the banner has characters the caption is where it began.
    for (int tick = 0; tick < 91; ++tick)
        bannerCaption(banner, pos);
    QCOMPARE(bannerCaption(banner, pos), first);
}

// The end of a game is told with the box that a result too weak for the list opens, and only
// with that box: a list opened from the menu afterwards is called by its title alone.
void TestTopTenWindow::newsGoesToTheFirstBoxOfAResult()
{
    Fixture f(pictures);
    writeBytes(f.path, fixture(u"ten.in"_s));
    NamedBoxes boxes;
    // The same doubles except the boxes, which are replaced by NamedBoxes to record spoken names.
    Platform platform{boxes,       f.test.sound,  f.test.browser,
                      f.test.date, f.test.random, f.test.paths};
    platform.paths.recordsFolder = QFileInfo(f.path).path();
    TopTenRecords lists(platform, f.cues, pictures, &f.owner);

    // 120 moves do not enter ten.in, so the sorry box opens, and the extra text is put before its
    // title.
    lists.enterResult(Level::easy(), f.moves, f.time, f.playerName, u"Spiel beendet"_s);
    // The hard level has no list yet, so its sorry box is named by its title alone.
    lists.showList(Level::hard()); // no list yet
    QCOMPARE(boxes.names, (QStringList{u"Spiel beendet. SORRY"_s, u"SORRY"_s}));
}

// QTEST_MAIN creates the application and runs every slot; the moc include is needed because the
// test class is declared in this file.
QTEST_MAIN(TestTopTenWindow)
#include "tst_toptenwindow.moc"
