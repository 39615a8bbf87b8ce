// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/GameApp.h"

#include "app/CommandLine.h"
#include "app/OwnPicturesOnBoard.h"
#include "app/Translations.h"
#include "app/WindowSystem.h"
#include "app/Zoom.h"

#include "game/Cue.h"
#include "pictures/PictureStore.h"
#include "platform/DateSource.h"
#include "platform/LoadedSoundPlayer.h"
#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "platform/RandomSource.h"
#include "platform/WebBrowser.h"
#include "ui/MainWindow.h"
#include "ui/Style.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fontconfig/fontconfig.h>
#include <future>
#include <langinfo.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Runs an action once, right after the watched widget's first paint.
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(QWidget* watched, std::function<void()> action)
        : QObject(watched)
        , action_(std::move(action))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                action_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> action_;
};

bool isUtf8(const char* codeset)
{
    return strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0;
}

// Qt needs a UTF-8 character set. In a locale without one (a service, `env -i`, LANG=C) it
// switches to a UTF-8 one itself but says so on stderr in English; the same switch made here,
// before Qt looks, keeps the player's terminal German. Only the character set changes: the
// environment's choice of language, numbers and dates stays.
void chooseUtf8Characters()
{
    if (!std::setlocale(LC_ALL, "") || isUtf8(nl_langinfo(CODESET)))
        return;
    QByteArray name = std::setlocale(LC_CTYPE, nullptr);
    name.truncate(name.indexOf('.') >= 0 ? name.indexOf('.') : name.size());
    name.truncate(name.indexOf('@') >= 0 ? name.indexOf('@') : name.size());
    QByteArray chosen;
    for (const QByteArray& candidate : {name + ".UTF-8", QByteArray("C.UTF-8")}) {
        if (std::setlocale(LC_CTYPE, candidate.constData())) {
            chosen = candidate;
            break;
        }
    }
    if (chosen.isEmpty())
        return; // Qt then says what it could not do
    // Qt reads the locale from the environment again; LC_ALL, where set, outranks LC_CTYPE.
    setenv(qEnvironmentVariableIsEmpty("LC_ALL") ? "LC_CTYPE" : "LC_ALL", chosen.constData(), 1);
}
} // namespace

int runParilo(int argc, char* argv[], const std::function<void(QMainWindow&)>& beforeShow)
{
    chooseUtf8Characters();
    commandline::setIdentity();
    commandline::Options options;
    if (const std::optional<int> answered = commandline::answerArguments(argc, argv, options))
        return *answered;
    const windowsystem::Choice windowSystem = windowsystem::chooseHere(argc, argv);
    if (windowSystem == windowsystem::Choice::None) {
        windowsystem::reportNoDisplay();
        return 1;
    }
    windowsystem::Arguments arguments(argc, argv, windowSystem);
    // A second thread reads the font configuration while the application connects to the screen
    // (fontconfig needs nothing of Qt).
    std::future<void> fontconfig = std::async(std::launch::async, [] { FcInit(); });
    // The menu stays in the window, whose layout is fixed, on desktops with a global menu bar too;
    // this also spares start-up a question to the session bus.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    std::optional<windowsystem::ScreenFailureGuard> failing(std::in_place);
    QApplication app(arguments.count(), arguments.values());
    failing.reset();
    windowsystem::reportOpened();
    if (options.zoom != 1.0) {
        const double zoom = zoom::apply(options.zoom);
        if (zoom != options.zoom)
            std::fputs(u"parilo: Mit --zoom %1 passt das Spielfenster nicht auf den Bildschirm; "
                       "es wird um %2 vergrößert.\n"_s
                           .arg(QLocale(QLocale::German).toString(options.zoom),
                                QLocale(QLocale::German).toString(zoom))
                           .toUtf8()
                           .constData(),
                       stderr);
    }
    // The pictures come ready-made with the program. Only on screens of higher density are the
    // files decoded, on a second thread while this one builds the window.
    std::future<PictureStore::Images> decoding;
    if (!PictureStore::preparedSuit(app.devicePixelRatio()))
        decoding = std::async(std::launch::async, decodePictureFiles);
    style::installApplicationStyle();

    installGermanTranslations(app);
    style::registerEmbeddedFonts();

    if (options.choosePictureFolder) {
        // The desktop's own folder chooser where there is one; no choice, no game.
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        options.pictureFolder = QFileDialog::getExistingDirectory(
            nullptr, u"Ordner mit eigenen Bildern wählen"_s,
            QFileInfo(pictures).isDir() ? pictures : QDir::homePath());
        if (options.pictureFolder.isEmpty())
            return 0;
    }

    PictureStore pictures{PictureStore::Later{}};
    if (!decoding.valid())
        pictures.adopt(PictureStore::prepared());

    const AppPaths paths = AppPaths::forApplication();
    QtMessageBoxService messages;
    LoadedSoundPlayer sound(paths.soundFolder, paths.moduleFolders);
    QtWebBrowser browser;
    SystemDateSource date;
    Mt19937RandomSource random;
    Platform platform{messages, sound, browser, date, random, paths};

    // The frame goes on the screen first; its controls are made while the window system maps it,
    // and the first paint shows the window whole.
    MainWindow mainWindow(platform, pictures, MainWindow::FrameFirst{});
    // The player's own pictures are read on a thread of their own and replace the game's faces
    // once they are there: the window never waits for a disk.
    std::unique_ptr<OwnPicturesLoader> ownPictures;
    if (!options.pictureFolder.isEmpty())
        ownPictures = std::make_unique<OwnPicturesLoader>(
            options.pictureFolder, app.devicePixelRatio(), [&](const OwnPictures& own) {
                putOwnPicturesOnBoard(own, pictures, mainWindow, messages);
            });
    // The audio system is woken only once the board is on screen, so it never delays the start.
    new AfterFirstPaint(mainWindow.centralWidget(), [&sound] { sound.preload(cueFiles()); });
    if (beforeShow)
        beforeShow(mainWindow);
    mainWindow.show();
    mainWindow.buildContent();
    // The icon is the main window's own, not the application's: the result, About and farewell
    // windows have none.
    if (decoding.valid()) {
        pictures.adopt(decoding.get());
        mainWindow.showPictures();
    }

    return app.exec();
}
