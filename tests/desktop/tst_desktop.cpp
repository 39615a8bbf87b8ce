// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game on real desktops, as the player sees it. Runs on an X server with a window manager
// (scripts/desktop-test.sh starts Xvfb and metacity) and asks the X server, on a connection of its
// own as any other program would, where each window's frame stands, which title-bar actions the
// window manager offers and which window has the focus. It also starts the program itself on that
// desktop and in headless Wayland sessions, and looks at the game's stream on a sound server.
#include "MainWindowFixture.h"
#include "TestFiles.h"

#include "platform/InstallLayout.h"
#include "platform/LoadedSoundPlayer.h"
#include "platform/MessageBox.h"
#include "ui/Style.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The program's window titles: the main window's, and the farewell window's 41 spaces before it.
const QByteArray mainTitle = "Tamrik's Parilo";
const QByteArray farewellTitle = QByteArray(41, ' ') + mainTitle;

// The actions of _NET_WM_ALLOWED_ACTIONS that stand for title-bar buttons or a changeable size.
const QStringList buttonActions{
    u"_NET_WM_ACTION_MINIMIZE"_s,      u"_NET_WM_ACTION_MAXIMIZE_HORZ"_s,
    u"_NET_WM_ACTION_MAXIMIZE_VERT"_s, u"_NET_WM_ACTION_FULLSCREEN"_s,
    u"_NET_WM_ACTION_RESIZE"_s,        u"_NET_WM_ACTION_CLOSE"_s};

// Motif window manager hints, as Qt writes them for a window's title-bar buttons.
constexpr quint32 motifFunctions = 1, motifDecorations = 2;
constexpr quint32 functionAll = 1, functionMinimize = 8, functionMaximize = 16, functionClose = 32;
constexpr quint32 decorationMaximize = 64;
constexpr quint32 titleBarFunctions =
    functionAll | functionMinimize | functionMaximize | functionClose;

// One connection to an X server, asking what the server and its window manager say.
class XDesktop {
public:
    explicit XDesktop(const QByteArray& display = {})
        : connection_(xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr))
    {
        if (!xcb_connection_has_error(connection_))
            root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }
    ~XDesktop() { xcb_disconnect(connection_); }
    XDesktop(const XDesktop&) = delete;
    XDesktop& operator=(const XDesktop&) = delete;

    bool connected() const { return root_ != XCB_NONE; }
    xcb_window_t root() const { return root_; }

    bool managed() { return !words(root_, "_NET_SUPPORTING_WM_CHECK").isEmpty(); }

    QList<quint32> words(xcb_window_t window, const char* property)
    {
        const QByteArray bytes = value(window, property, 32);
        QList<quint32> list(bytes.size() / 4);
        std::memcpy(list.data(), bytes.constData(), static_cast<std::size_t>(list.size()) * 4);
        return list;
    }

    QByteArray text(xcb_window_t window, const char* property)
    {
        return value(window, property, 8);
    }

    bool viewable(xcb_window_t window)
    {
        auto* reply = xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, window), nullptr);
        const bool shown = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        free(reply);
        return shown;
    }

    // The window's own area on the screen.
    QRect client(xcb_window_t window)
    {
        auto* size =
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
        auto* at = xcb_translate_coordinates_reply(
            connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr);
        QRect rect;
        if (size && at)
            rect = QRect(at->dst_x, at->dst_y, size->width, size->height);
        free(size);
        free(at);
        return rect;
    }

    // The frame the player sees: the window with the borders and title bar the window manager
    // has announced (_NET_FRAME_EXTENTS). Nothing before the manager has framed the window.
    std::optional<QRect> frame(xcb_window_t window)
    {
        const QList<quint32> extents = words(window, "_NET_FRAME_EXTENTS");
        if (extents.size() != 4 || !viewable(window))
            return std::nullopt;
        return client(window).adjusted(-int(extents[0]), -int(extents[2]), int(extents[1]),
                                       int(extents[3]));
    }

    QRect workArea()
    {
        const QList<quint32> area = words(root_, "_NET_WORKAREA");
        if (area.size() >= 4)
            return QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]));
        return client(root_);
    }

    QStringList allowedActions(xcb_window_t window)
    {
        QStringList names;
        for (quint32 action : words(window, "_NET_WM_ALLOWED_ACTIONS"))
            names.append(atomName(action));
        return names;
    }

    xcb_window_t activeWindow() { return words(root_, "_NET_ACTIVE_WINDOW").value(0); }

    // The shown top-level windows of a process with this title, the window manager's frames
    // looked through.
    QList<xcb_window_t> windowsOf(qint64 pid, const QByteArray& title)
    {
        QList<xcb_window_t> found;
        QList<xcb_window_t> level{root_};
        for (int depth = 0; depth < 3 && found.isEmpty(); ++depth) {
            QList<xcb_window_t> next;
            for (xcb_window_t parent : level)
                next += children(parent);
            for (xcb_window_t window : next)
                if (words(window, "_NET_WM_PID").value(0) == quint32(pid)
                    && text(window, "_NET_WM_NAME") == title && viewable(window))
                    found.append(window);
            level = next;
        }
        return found;
    }

    // What the window manager sends when the player clicks a window's close button.
    void askToClose(xcb_window_t window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom("WM_PROTOCOLS");
        message.data.data32[0] = atom("WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection_, false, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection_);
    }

private:
    xcb_atom_t atom(const char* name)
    {
        auto* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, false, uint16_t(strlen(name)), name),
            nullptr);
        const xcb_atom_t found = reply ? reply->atom : XCB_NONE;
        free(reply);
        return found;
    }

    QString atomName(xcb_atom_t atom)
    {
        auto* reply =
            xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, atom), nullptr);
        QString name;
        if (reply)
            name = QString::fromLatin1(xcb_get_atom_name_name(reply),
                                       xcb_get_atom_name_name_length(reply));
        free(reply);
        return name;
    }

    QByteArray value(xcb_window_t window, const char* property, uint8_t format)
    {
        auto* reply =
            xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, false, window, atom(property),
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                                   nullptr);
        QByteArray bytes;
        if (reply && reply->format == format)
            bytes = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
        free(reply);
        return bytes;
    }

    QList<xcb_window_t> children(xcb_window_t parent)
    {
        auto* reply =
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, parent), nullptr);
        QList<xcb_window_t> list;
        if (reply) {
            const xcb_window_t* child = xcb_query_tree_children(reply);
            list = QList<xcb_window_t>(child, child + xcb_query_tree_children_length(reply));
        }
        free(reply);
        return list;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_NONE;
};

// Where the frame stands against the centre of what it belongs on; within 4 px it is centred.
struct Placement {
    QRect frame;
    QPointF offset; // right and down from the centre
    bool settled = false;
    bool centred() const
    {
        return settled && std::abs(offset.x()) <= 4 && std::abs(offset.y()) <= 4;
    }
    QString text() const
    {
        if (frame.isNull())
            return u"never framed"_s;
        return u"frame %1,%2 %3x%4%5: %6 px right and %7 px low of the centre"_s.arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height())
            .arg(settled ? QString() : u" (still moving)"_s)
            .arg(offset.x())
            .arg(offset.y());
    }
};

Placement placement(const QRect& frame, const QRect& around, bool settled)
{
    return {frame, QRectF(frame).center() - QRectF(around).center(), settled};
}

// The title-bar actions among those that stand for buttons, in the fixed order of the list.
QStringList buttonsOffered(const QStringList& allowed)
{
    QStringList offered;
    for (const QString& action : buttonActions)
        if (allowed.contains(action))
            offered.append(action);
    return offered;
}

// What a window looked like to the desktop once the window manager had framed it, it had the
// focus and its frame had stood still for a moment: the game corrects the place once, when it
// learns the frame, and nothing outside the game can see when that is done. (Or what was seen
// when the wait gave up.)
struct Seen {
    Placement placement;
    QStringList buttons;      // offered by the window manager
    QStringList buttonsAsked; // asked for in the window's own hints
    bool movable = false;
    bool active = false;
};

// The title-bar buttons a window's Motif hints ask for, named as the actions above.
QStringList buttonsAskedFor(const QList<quint32>& hints)
{
    if (hints.size() < 2 || !(hints[0] & motifFunctions))
        return buttonActions; // no wish: whatever the manager offers
    // With "all" set, the functions listed are the ones taken away.
    const quint32 functions = (hints[1] & functionAll) ? ~hints[1] : hints[1];
    QStringList asked;
    if (functions & functionMinimize)
        asked << u"_NET_WM_ACTION_MINIMIZE"_s;
    if (functions & functionMaximize)
        asked << u"_NET_WM_ACTION_MAXIMIZE_HORZ"_s << u"_NET_WM_ACTION_MAXIMIZE_VERT"_s;
    if (functions & functionClose)
        asked << u"_NET_WM_ACTION_CLOSE"_s;
    return asked;
}

Seen look(XDesktop& desktop, xcb_window_t window, const std::function<QRect()>& around)
{
    std::optional<QRect> frame;
    QElapsedTimer still;
    const bool settled = QTest::qWaitFor(
        [&] {
            const std::optional<QRect> now = desktop.frame(window);
            if (now != frame) {
                frame = now;
                still.start();
                return false;
            }
            return frame && desktop.activeWindow() == window && still.elapsed() >= 300;
        },
        5000);
    Seen seen;
    if (frame)
        seen.placement = placement(*frame, around(), settled);
    qInfo().noquote() << seen.placement.text();
    seen.active = desktop.activeWindow() == window;
    const QStringList allowed = desktop.allowedActions(window);
    seen.buttons = buttonsOffered(allowed);
    seen.buttonsAsked = buttonsAskedFor(desktop.words(window, "_MOTIF_WM_HINTS"));
    seen.movable = allowed.contains(u"_NET_WM_ACTION_MOVE"_s);
    return seen;
}

QProcessEnvironment environment(const QString& runtime)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"QT_QPA_PLATFORM"_s);
    env.insert(u"XDG_RUNTIME_DIR"_s, runtime);
    env.insert(u"QT_LOGGING_RULES"_s, u"parilo.windowsystem.debug=true"_s);
    return env;
}

// Waits until the process has written this text, keeping what it wrote. Its output and error
// channels are merged.
bool waitForOutput(QProcess& process, QByteArray& written, const QByteArray& text)
{
    return QTest::qWaitFor(
               [&] {
                   written += process.readAll();
                   return written.contains(text) || process.state() == QProcess::NotRunning;
               },
               10000)
           && written.contains(text);
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void dialogsCentredWithTheirButtons_data();
    void dialogsCentredWithTheirButtons();
    void gameStartsCentredAndSaysFarewellOverIt();
    void waylandSession_data();
    void waylandSession();
    void soundStreamNamesTheGame();

private:
    // The title-bar buttons a window asks for, and those its manager offers where the manager
    // follows the windows' hints.
    void compareButtons(const Seen& seen, const QStringList& expected)
    {
        QCOMPARE(seen.buttonsAsked, expected);
        if (hintsFollowed_)
            QCOMPARE(seen.buttons, expected);
    }

    XDesktop desktop_;
    bool hintsFollowed_ = true;
};

void TestDesktop::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == u"xcb"_s,
             "runs on an X server with a window manager: scripts/desktop-test.sh");
    QVERIFY(desktop_.connected());
    QVERIFY2(desktop_.managed(), "no window manager is running");
    style::registerEmbeddedFonts();

    // Some window managers (openbox) offer every title-bar button whatever a window asks for.
    QWidget probe(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    probe.setFixedSize(200, 100);
    probe.show();
    const auto window = xcb_window_t(probe.winId());
    QVERIFY(QTest::qWaitFor([&] { return desktop_.frame(window).has_value(); }, 5000));
    hintsFollowed_ = !desktop_.allowedActions(window).contains(u"_NET_WM_ACTION_CLOSE"_s);
    if (!hintsFollowed_)
        qInfo("The window manager offers title-bar buttons that windows do not ask for: the "
              "buttons are checked in the windows' own hints.");
}

void TestDesktop::dialogsCentredWithTheirButtons_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("onScreen"); // else over the main window
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("setup") << u"setup"_s << true << QStringList();
    QTest::newRow("TOP TEN") << u"topten"_s << false << QStringList();
    QTest::newRow("result") << u"result"_s << false << QStringList();
    QTest::newRow("About") << u"about"_s << false << QStringList();
    // The game's message box keeps the close button of the toolkit's box.
    QTest::newRow("message box") << u"message"_s << false << QStringList{u"_NET_WM_ACTION_CLOSE"_s};
}

// Each dialog opens centred by its frame, with no title-bar button its design forbids, takes the
// focus, and gives it back to the main window when it closes.
void TestDesktop::dialogsCentredWithTheirButtons()
{
    QFETCH(QString, window);
    QFETCH(bool, onScreen);
    QFETCH(QStringList, buttons);

    MainWindowFixture f;
    const auto main = xcb_window_t(f.window.winId());
    const Seen started = look(desktop_, main, [&] { return desktop_.workArea(); });
    QVERIFY2(started.placement.centred(), qPrintable(started.placement.text()));
    const QRect mainFrame = *desktop_.frame(main);

    Seen seen;
    QString closeButton;
    whenModal([&](QWidget* dialog) {
        seen = look(desktop_, xcb_window_t(dialog->winId()),
                    [&] { return onScreen ? desktop_.workArea() : mainFrame; });
        if (auto* box = dialog->findChild<QDialogButtonBox*>(u"buttons"_s))
            box->buttons().constFirst()->click();
        else
            child<QAbstractButton>(dialog, closeButton)->click();
    });
    if (window == u"setup") {
        closeButton = u"cancelButton"_s;
        f.startButton()->click();
    } else if (window == u"topten") {
        closeButton = u"okButton"_s;
        writeBytes(f.dir.filePath(u"HSCLeicht.HSC"_s), "045/02:13:7/05.03.07/Anna/\r\n");
        f.window.findChild<QAction*>(u"easyListAction"_s)->trigger();
    } else if (window == u"result") {
        closeButton = u"okButton"_s;
        f.window.showResult();
    } else if (window == u"about") {
        closeButton = u"okButton"_s;
        f.window.showAbout();
    } else {
        QtMessageBoxService messages;
        messages.show(&f.window, u"Hier wurde noch kein Spiel eingetragen !"_s, u"SORRY"_s,
                      MsgIcon::Exclamation, MsgButtons::Ok);
    }

    QVERIFY2(seen.placement.centred(), qPrintable(seen.placement.text()));
    compareButtons(seen, buttons);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(seen.movable);
    QVERIFY(seen.active);
    QVERIFY(QTest::qWaitFor([&] { return desktop_.activeWindow() == main; }, 5000));
    QTRY_COMPARE(QGuiApplication::focusWindow(), f.window.windowHandle());
}

// The program itself: its main window centred on the screen, with minimise and close buttons;
// closed by its title bar, it makes way for the farewell window, centred where it stood.
void TestDesktop::gameStartsCentredAndSaysFarewellOverIt()
{
    QTemporaryDir runtime;
    QProcess game;
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.setProcessEnvironment(environment(runtime.path()));
    game.start(QStringLiteral(PARILO_PROGRAM), {});
    QByteArray log;
    QVERIFY2(waitForOutput(game, log, "running on xcb"), log.constData());

    xcb_window_t main = XCB_NONE;
    QVERIFY(QTest::qWaitFor(
        [&] { return (main = desktop_.windowsOf(game.processId(), mainTitle).value(0)); }, 10000));
    const Seen started = look(desktop_, main, [&] { return desktop_.workArea(); });
    QVERIFY2(started.placement.centred(), qPrintable(started.placement.text()));
    compareButtons(started, {u"_NET_WM_ACTION_MINIMIZE"_s, u"_NET_WM_ACTION_CLOSE"_s});
    if (QTest::currentTestFailed())
        return;
    QVERIFY(started.active);
    const QRect mainFrame = *desktop_.frame(main);

    desktop_.askToClose(main);
    xcb_window_t farewell = XCB_NONE;
    QVERIFY(QTest::qWaitFor(
        [&] { return (farewell = desktop_.windowsOf(game.processId(), farewellTitle).value(0)); },
        10000));
    const Seen leaving = look(desktop_, farewell, [&] { return mainFrame; });
    QVERIFY2(leaving.placement.centred(), qPrintable(leaving.placement.text()));
    compareButtons(leaving, {});
    if (QTest::currentTestFailed())
        return;
    QVERIFY(leaving.active);
    QVERIFY(!desktop_.viewable(main));
    game.terminate();
    QVERIFY(game.waitForFinished(10000));
}

void TestDesktop::waylandSession_data()
{
    QTest::addColumn<bool>("withXWayland");
    QTest::newRow("with XWayland") << true;
    QTest::newRow("without an X server") << false;
}

// In a Wayland session the game runs on XWayland, where the desktop draws its frames by the
// game's hints; without an X server it runs on Wayland itself.
void TestDesktop::waylandSession()
{
    QFETCH(bool, withXWayland);
    QTemporaryDir runtime;
    QVERIFY(QFile::setPermissions(runtime.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment sessionEnv = environment(runtime.path());
    sessionEnv.remove(u"DISPLAY"_s);
    sessionEnv.remove(u"WAYLAND_DISPLAY"_s);
    QProcess session;
    session.setProcessChannelMode(QProcess::MergedChannels);
    session.setProcessEnvironment(sessionEnv);
    QStringList arguments{u"--backend=headless-backend.so"_s, u"--socket=parilo-test"_s,
                          u"--idle-time=0"_s};
    if (withXWayland)
        arguments << u"--xwayland"_s;
    session.start(u"weston"_s, arguments);
    QByteArray sessionLog;
    const QByteArray xserver = "xserver listening on display :";
    if (withXWayland)
        QVERIFY2(waitForOutput(session, sessionLog, xserver), sessionLog.constData());
    QVERIFY(
        QTest::qWaitFor([&] { return QFile::exists(runtime.filePath(u"parilo-test"_s)); }, 10000));

    QProcessEnvironment gameEnv = sessionEnv;
    gameEnv.insert(u"WAYLAND_DISPLAY"_s, u"parilo-test"_s);
    gameEnv.insert(u"XDG_SESSION_TYPE"_s, u"wayland"_s);
    QByteArray display;
    if (withXWayland) {
        display = sessionLog.mid(sessionLog.indexOf(xserver) + xserver.size() - 1).split('\n')[0];
        gameEnv.insert(u"DISPLAY"_s, QString::fromLatin1(display));
    }
    QProcess game;
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.setProcessEnvironment(gameEnv);
    game.start(QStringLiteral(PARILO_PROGRAM), {});
    QByteArray log;
    QVERIFY2(waitForOutput(game, log, withXWayland ? "running on xcb" : "running on wayland"),
             log.constData());

    if (withXWayland) {
        XDesktop xwayland(display);
        QVERIFY(xwayland.connected());
        xcb_window_t main = XCB_NONE;
        QVERIFY(QTest::qWaitFor(
            [&] { return (main = xwayland.windowsOf(game.processId(), mainTitle).value(0)); },
            10000));
        // Minimise and close, no maximise button; a fixed size.
        const QList<quint32> hints = xwayland.words(main, "_MOTIF_WM_HINTS");
        QCOMPARE(hints.size(), 5);
        QVERIFY(hints[0] & motifFunctions);
        QCOMPARE(hints[1] & titleBarFunctions, functionMinimize | functionClose);
        QVERIFY(!(hints[0] & motifDecorations) || !(hints[2] & decorationMaximize));
        const QList<quint32> sizes = xwayland.words(main, "WM_NORMAL_HINTS");
        QVERIFY(sizes.size() >= 9);
        QCOMPARE(sizes[0] & 48, 48u); // a minimum and a maximum size are given
        QCOMPARE(sizes[5], sizes[7]); // minimum and maximum width
        QCOMPARE(sizes[6], sizes[8]); // and height

        // The farewell window, a dialog: no button at all.
        xwayland.askToClose(main);
        xcb_window_t farewell = XCB_NONE;
        QVERIFY(QTest::qWaitFor(
            [&] {
                return (farewell = xwayland.windowsOf(game.processId(), farewellTitle).value(0));
            },
            10000));
        const QList<quint32> dialogHints = xwayland.words(farewell, "_MOTIF_WM_HINTS");
        QCOMPARE(dialogHints.size(), 5);
        QVERIFY(dialogHints[0] & motifFunctions);
        QCOMPARE(dialogHints[1] & titleBarFunctions, 0u);
        QCOMPARE(xwayland.words(farewell, "WM_TRANSIENT_FOR").value(0), main);
    }
    QCOMPARE(game.state(), QProcess::Running);
    game.terminate();
    QVERIFY(game.waitForFinished(10000));
    session.terminate();
    QVERIFY(session.waitForFinished(10000));
}

// The sound settings of a desktop show the game's stream with its name and icon, and a sound
// server's policies know it as a game's sounds.
void TestDesktop::soundStreamNamesTheGame()
{
    QTemporaryDir runtime;
    QProcessEnvironment serverEnv = QProcessEnvironment::systemEnvironment();
    serverEnv.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
    serverEnv.insert(u"HOME"_s, runtime.path());
    QProcess server;
    server.setProcessEnvironment(serverEnv);
    server.start(u"pulseaudio"_s, {u"-n"_s, u"--daemonize=no"_s, u"--exit-idle-time=-1"_s,
                                   u"--load=module-null-sink"_s,
                                   u"--load=module-native-protocol-unix auth-anonymous=1"_s});
    const QString socket = runtime.filePath(u"pulse/native"_s);
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(socket); }, 10000));
    const QByteArray address = "unix:" + QFile::encodeName(socket);
    qputenv("PULSE_SERVER", address);
    const auto restore = qScopeGuard([] { qunsetenv("PULSE_SERVER"); });

    const QString programFolder = QCoreApplication::applicationDirPath();
    LoadedSoundPlayer sound(programFolder, {programFolder});
    sound.play(u"pop"_s);
    QByteArray streams;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     QProcess list;
                     list.setProcessEnvironment(serverEnv);
                     list.start(u"pactl"_s, {u"--server"_s, QString::fromLatin1(address), u"list"_s,
                                             u"sink-inputs"_s});
                     list.waitForFinished(5000);
                     streams = list.readAllStandardOutput();
                     return streams.contains("Sink Input #");
                 },
                 10000),
             streams.constData());
    qInfo().noquote() << QString::fromUtf8(streams);
    QVERIFY(streams.contains("application.name = \"Tamrik's Parilo\""));
    QVERIFY(streams.contains("application.icon_name = \"" PARILO_ICON_NAME "\""));
    QVERIFY(streams.contains("media.role = \"game\""));
    server.terminate();
    QVERIFY(server.waitForFinished(10000));
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
