// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WindowSystem.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

// Decides which window system the game uses before Qt loads its platform plugin, and builds the
// argument vector the application is made with. choose ranks a named platform (QT_QPA_PLATFORM or
// -platform) above an X display (DISPLAY or -display), and that above WAYLAND_DISPLAY. chooseHere
// feeds it this process's own arguments and environment. Arguments adds "-platform xcb" or
// "-platform wayland" for the two concrete choices. While a ScreenFailureGuard lives, its handler
// turns Qt's fatal message into one German line and exit code 1. The logging category shows only
// warnings unless enabled.
Q_LOGGING_CATEGORY(lcWindowSystem, "parilo.windowsystem", QtWarningMsg)

namespace windowsystem {
namespace {
// Qt takes its options with one dash or two.
bool isOption(const QByteArray& argument, const char* name)
{
    // Matches "-platform" and "--platform" exactly; a joined form such as "-platform=xcb" does not
    // count.
    return argument == QByteArray("-") + name || argument == QByteArray("--") + name;
}

bool hasOption(const QList<QByteArray>& arguments, const char* name)
{
    return std::any_of(arguments.begin(), arguments.end(),
                       [name](const QByteArray& argument) { return isOption(argument, name); });
}

void printLine(const QString& text)
{
    std::fputs((u"parilo: "_s + text + u'\n').toUtf8().constData(), stderr);
    std::fflush(stderr);
}

// Set by the guard's constructor to the handler it replaced; endOnFatal forwards every non-fatal
// message to it, so it must only run while a guard lives.
QtMessageHandler previousHandler = nullptr;

void endOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        previousHandler(type, context, message);
        return;
    }
    // Qt has said which platform failed and why; the player gets one plain line.
    printLine(u"Der Bildschirm lässt sich nicht öffnen; das Spiel braucht eine grafische "
              "Sitzung (X11 oder Wayland)."_s);
    // Ends at once, without atexit handlers or static destructors, so the half-made application is
    // never torn down.
    std::_Exit(1);
}

// Writable arrays because argv entries are char*, which a string literal cannot fill without a
// cast.
char platformOption[] = "-platform";
char xcbPlatform[] = "xcb";
char waylandPlatform[] = "wayland";
} // namespace

Choice choose(const QList<QByteArray>& arguments, const QByteArray& platformVariable,
              const QByteArray& display, const QByteArray& waylandDisplay)
{
    if (!platformVariable.isEmpty() || hasOption(arguments, "platform"))
        return Choice::AsNamed;
    if (!display.isEmpty() || hasOption(arguments, "display"))
        return Choice::X11;
    if (!waylandDisplay.isEmpty())
        return Choice::Wayland;
    return Choice::None;
}

Choice chooseHere(int argc, char* argv[])
{
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    return choose(arguments, qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                  qgetenv("WAYLAND_DISPLAY"));
}

void reportNoDisplay()
{
    printLine(u"Kein Bildschirm gefunden: Weder DISPLAY (X11) noch WAYLAND_DISPLAY (Wayland) "
              "ist gesetzt."_s);
}

void reportOpened()
{
    qCDebug(lcWindowSystem, "running on %s", qPrintable(QGuiApplication::platformName()));
}

Arguments::Arguments(int argc, char* argv[], Choice choice)
    : values_(argv, argv + argc)
{
    if (choice == Choice::X11 || choice == Choice::Wayland) {
        values_.push_back(platformOption);
        values_.push_back(choice == Choice::X11 ? xcbPlatform : waylandPlatform);
    }
    // The count leaves out the trailing null that ends values() like a C argv: "parilo" with X11
    // gives count 3 and four entries.
    count_ = static_cast<int>(values_.size());
    values_.push_back(nullptr);
}

ScreenFailureGuard::ScreenFailureGuard()
{
    previousHandler = qInstallMessageHandler(endOnFatal);
}

ScreenFailureGuard::~ScreenFailureGuard()
{
    qInstallMessageHandler(previousHandler);
}

} // namespace windowsystem
