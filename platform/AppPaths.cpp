// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/AppPaths.h"

#include "platform/FileNames.h"
#include "platform/InstallLayout.h"
#include "platform/PrivateFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cstring>
#include <pwd.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
// QT_LOGGING_RULES="parilo.paths.debug=true" shows which folders the program chose.
Q_LOGGING_CATEGORY(lcPaths, "parilo.paths", QtWarningMsg)

QString clean(const QString& path)
{
    return QDir::cleanPath(path);
}

bool isAbsolute(const QByteArray& path)
{
    return path.startsWith('/');
}
} // namespace

AppPaths AppPaths::locate(const QString& programFolder, const QString& recordsFolder)
{
    const QString data = clean(programFolder + u"/" PARILO_DATA_DIR ""_s);
    if (!QFileInfo(data).isDir())
        return inFolder(programFolder);
    return {programFolder,
            recordsFolder,
            data + u"/sounds"_s,
            {clean(programFolder + u"/" PARILO_MODULE_DIR ""_s)}};
}

QString AppPaths::userDataFolder(const QByteArray& xdgDataHome, const QByteArray& home,
                                 const std::function<QByteArray()>& accountHome)
{
    if (isAbsolute(xdgDataHome))
        return clean(filenames::fromNative(xdgDataHome));
    // Without HOME (a service, a cron job, env -i) the home folder is the account's, never the
    // root of the file system or the folder the game was started in.
    const QByteArray base = isAbsolute(home) ? home : accountHome();
    if (!isAbsolute(base))
        return {};
    return clean(filenames::fromNative(base + "/.local/share"));
}

int AppPaths::makePrivateFolder(const QString& folder)
{
    return filenames::makePrivateFolder(folder);
}

AppPaths AppPaths::forApplication()
{
    // The records live in a folder named after the program whatever the organisation name, so
    // that a player finds them where the README and the manual page say. The environment is read
    // as bytes: a folder name that is not UTF-8 is used as it is.
    const QString dataHome = userDataFolder(qgetenv("XDG_DATA_HOME"), qgetenv("HOME"), [] {
        const passwd* account = ::getpwuid(::getuid());
        return account && account->pw_dir ? QByteArray(account->pw_dir) : QByteArray();
    });
    AppPaths paths = locate(QCoreApplication::applicationDirPath(),
                            dataHome.isEmpty() ? QString() : dataHome + u"/parilo"_s);
    // Neither stops the game: the lists' messages say what is wrong when the player reaches them.
    if (paths.recordsFolder.isEmpty())
        qCWarning(lcPaths, "No home folder: HOME is not set and the account database names none");
    else if (paths.recordsFolder != paths.programFolder)
        if (const int error = makePrivateFolder(paths.recordsFolder))
            qCWarning(lcPaths, "Cannot create the records folder %s: %s",
                      filenames::toNative(paths.recordsFolder).constData(), std::strerror(error));
    qCDebug(lcPaths, "cues in %s, records in %s, sound module in %s",
            qUtf8Printable(paths.soundFolder), filenames::toNative(paths.recordsFolder).constData(),
            qUtf8Printable(paths.moduleFolders.join(u", "_s)));
    return paths;
}
