// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include "app/Translations.h"
#include "platform/InstallLayout.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace commandline {
namespace {
const QCommandLineOption helpOption({u"h"_s, u"help"_s, u"?"_s}, u"Zeigt diese Hilfe an."_s);
const QCommandLineOption
    versionOption({u"v"_s, u"version"_s},
                  u"Zeigt die Version, die Lizenz und die Herkunft der Bilder an."_s);
const QCommandLineOption picturesOption(
    u"bilder"_s,
    u"Spielt mit den Bildern im Ordner ORDNER statt mit denen des Spiels: PNG, JPEG, GIF, BMP "
    "und jedes andere Bildformat, das das Spiel lesen kann, nach Dateinamen geordnet, höchstens "
    "42. Jedes Bild wird aus seiner Mitte auf die Form der Karte zugeschnitten; der Dateiname "
    "ohne Endung ist der Name, den ein Bildschirmleser sagt. Eine Stufe braucht 18, 30 oder 42 "
    "verschiedene Bilder: Hat der Ordner weniger, ergänzt das Spiel die fehlenden mit seinen "
    "eigenen und sagt das einmal beim Start."_s,
    u"ORDNER"_s);
const QCommandLineOption choosePicturesOption(
    u"bilder-waehlen"_s,
    u"Fragt vor dem Start nach dem Ordner mit den eigenen Bildern und spielt mit ihnen wie "
    "--bilder. Ohne Wahl endet das Programm."_s);
const QCommandLineOption zoomOption(
    u"zoom"_s,
    u"Zeichnet alle Fenster um FAKTOR größer, etwa 1,5 oder 2 (von 1 bis 4), Bilder, Schriften "
    "und Rahmen im selben Maß. Passt das Spielfenster so nicht auf den Bildschirm, wird der "
    "Faktor in Schritten von 0,25 verkleinert, bis es passt, doch nie unter 1."_s,
    u"FAKTOR"_s);

// Qt's own options (Qt 6.4: the application classes and the X11 platform), known here so that
// they pass before Qt has seen them; the application takes them out of the arguments later.
void addQtOptions(QCommandLineParser& parser)
{
    const auto add = [&parser](std::initializer_list<const char*> names, bool takesValue) {
        for (const char* name : names) {
            QCommandLineOption option(QString::fromLatin1(name), {},
                                      takesValue ? u"Wert"_s : QString());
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

void setUp(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        u"Tamrik's Parilo: ein Kartenspiel für einen oder zwei Spieler, die Bildpaare finden.\n"
        "Ohne Optionen beginnt das Spiel."_s);
    parser.addOption(helpOption);
    parser.addOption(versionOption);
    parser.addOption(picturesOption);
    parser.addOption(choosePicturesOption);
    parser.addOption(zoomOption);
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
    QCommandLineParser parser;
    setUp(parser);
    const bool parsed = parser.parse(QCoreApplication::arguments());
    if (parser.isSet(helpOption)) {
        print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(versionOption)) {
        print(stdout, versionText());
        return 0;
    }
    QString error;
    if (!parsed)
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        error = u"Unerwartetes Argument „%1“."_s.arg(parser.positionalArguments().constFirst());
    else if (parser.isSet(picturesOption) && parser.value(picturesOption).isEmpty())
        error = u"--bilder braucht einen Ordner."_s;
    else if (parser.isSet(picturesOption) && parser.isSet(choosePicturesOption))
        error = u"--bilder und --bilder-waehlen schließen einander aus."_s;
    else if (parser.isSet(zoomOption) && !parseZoom(parser.value(zoomOption)))
        error =
            u"„%1“ ist kein Zoomfaktor; erlaubt sind Zahlen von 1 bis 4, etwa 1,5 oder 2."_s.arg(
                parser.value(zoomOption));
    if (error.isEmpty()) {
        options.pictureFolder = parser.value(picturesOption);
        options.choosePictureFolder = parser.isSet(choosePicturesOption);
        if (parser.isSet(zoomOption))
            options.zoom = *parseZoom(parser.value(zoomOption));
        return std::nullopt;
    }
    print(stderr, u"parilo: %1\nMehr mit „parilo --help“.\n"_s.arg(error));
    return 1;
}

QString versionText()
{
    return u"parilo (Tamrik's Parilo) " PARILO_VERSION "\n"
           "Copyright © 2026 The Tamrik's Parilo developers\n"
           "Lizenz: GNU GPL Version 3 oder neuer <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
           "Dies ist freie Software: Sie dürfen sie ändern und weitergeben.\n"
           "Es gibt keinerlei Garantie, soweit das Gesetz es zulässt.\n"
           "\n"
           "Kartenbilder: Twemoji von Twitter, Inc. und Mitwirkenden, CC-BY 4.0\n"
           "<https://creativecommons.org/licenses/by/4.0/>.\n"
           "Schriften: „Parilo Wide“ nach DejaVu Sans (Bitstream-Vera-Lizenz) und\n"
           "„Parilo Sans“ nach Liberation Sans (SIL Open Font License 1.1).\n"_s;
}

} // namespace commandline
