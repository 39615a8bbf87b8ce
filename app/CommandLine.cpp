// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include "app/Translations.h"
#include "platform/InstallLayout.h"
#include "ui/texts/CommandLineTexts.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace commandline {
namespace {
// The game's own options; their descriptions are made once the application exists, so that a
// translation installed for it applies.
struct GameOptions {
    QCommandLineOption help{{u"h"_s, u"help"_s, u"?"_s}, texts::helpOption()};
    QCommandLineOption version{{u"v"_s, u"version"_s}, texts::versionOption()};
    QCommandLineOption pictures{u"bilder"_s, texts::picturesOption(), texts::folderValue()};
    QCommandLineOption choosePictures{u"bilder-waehlen"_s, texts::choosePicturesOption()};
    QCommandLineOption zoom{u"zoom"_s, texts::zoomOption(), texts::factorValue()};
};

// Qt's own options (Qt 6.4: the application classes and the X11 platform), known here so that
// they pass before Qt has seen them; the application takes them out of the arguments later.
void addQtOptions(QCommandLineParser& parser)
{
    const auto add = [&parser](std::initializer_list<const char*> names, bool takesValue) {
        for (const char* name : names) {
            QCommandLineOption option(QString::fromLatin1(name), {},
                                      takesValue ? texts::qtOptionValue() : QString());
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
    };
    add({"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
         "qwindowicon", "icon", "qwindowtitle", "title", "session", "style", "stylesheet",
         "qmljsdebugger", "display", "name", "visual"},
        true);
    add({"reverse", "widgetcount", "testability", "nograb", "dograb"}, false);
}

void setUp(QCommandLineParser& parser, const GameOptions& game)
{
    parser.setApplicationDescription(texts::programDescription());
    for (const QCommandLineOption& option :
         {game.help, game.version, game.pictures, game.choosePictures, game.zoom})
        parser.addOption(option);
    addQtOptions(parser);
    // "-platform" is one option to Qt, not eight letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toUtf8().constData(), stream);
}
} // namespace

void setIdentity()
{
    QCoreApplication::setApplicationName(u"parilo"_s);
    QCoreApplication::setApplicationVersion(u"" PARILO_VERSION ""_s);
    // Records do not depend on this name: they live in a folder named after the program.
    QCoreApplication::setOrganizationName(u"Tamrik"_s);
    QCoreApplication::setOrganizationDomain(u"tamrik.example.org"_s);
    // Wayland and the X11 task bars group the windows under the desktop entry of this name.
    QGuiApplication::setDesktopFileName(u"" PARILO_APP_ID ""_s);
}

std::optional<double> parseZoom(const QString& text)
{
    bool ok = false;
    QString number = text.trimmed();
    number.replace(u',', u'.');
    const double zoom = QLocale::c().toDouble(number, &ok);
    if (!ok || !(zoom >= minZoom && zoom <= maxZoom))
        return std::nullopt;
    return zoom;
}

std::optional<int> answerArguments(int argc, char* argv[], Options& options)
{
    if (argc < 2)
        return std::nullopt; // the usual start costs nothing here
    QCoreApplication app(argc, argv);
    installGermanTranslations(app);
    const GameOptions game;
    QCommandLineParser parser;
    setUp(parser, game);
    const bool parsed = parser.parse(QCoreApplication::arguments());
    if (parser.isSet(game.help)) {
        print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(game.version)) {
        print(stdout, versionText());
        return 0;
    }
    QString error;
    if (!parsed)
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        error = texts::unexpectedArgument(parser.positionalArguments().constFirst());
    else if (parser.isSet(game.pictures) && parser.value(game.pictures).isEmpty())
        error = texts::picturesNeedFolder();
    else if (parser.isSet(game.pictures) && parser.isSet(game.choosePictures))
        error = texts::picturesOptionsExclusive();
    else if (parser.isSet(game.zoom) && !parseZoom(parser.value(game.zoom)))
        error = texts::noZoomFactor(parser.value(game.zoom));
    if (error.isEmpty()) {
        options.pictureFolder = parser.value(game.pictures);
        options.choosePictureFolder = parser.isSet(game.choosePictures);
        if (parser.isSet(game.zoom))
            options.zoom = *parseZoom(parser.value(game.zoom));
        return std::nullopt;
    }
    print(stderr, texts::startRefused(error));
    return 1;
}

QString versionText()
{
    return texts::versionText(u"" PARILO_VERSION ""_s);
}

} // namespace commandline
