// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/AppPaths.h"

#include "platform/InstallLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

namespace {
// QT_LOGGING_RULES="parilo.paths.debug=true" shows which folders the program chose.
Q_LOGGING_CATEGORY(lcPaths, "parilo.paths", QtWarningMsg)

QString clean(const QString& path)
{
    return QDir::cleanPath(path);
}
} // namespace

AppPaths AppPaths::locate(const QString& programFolder, const QString& userDataFolder)
{
    const QString data = clean(programFolder + u"/" PARILO_DATA_DIR ""_qs);
    if (!QFileInfo(data).isDir())
        return inFolder(programFolder);
    return {programFolder,
            userDataFolder,
            data + u"/sounds"_qs,
            {clean(programFolder + u"/" PARILO_MODULE_DIR ""_qs)}};
}

AppPaths AppPaths::forApplication()
{
    // The records live in a folder named after the program whatever the organisation name, so
    // that a player finds them where the README and the manual page say.
    const QString userData =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/parilo"_qs;
    AppPaths paths = locate(QCoreApplication::applicationDirPath(), userData);
    // A folder that cannot be made shows up as a failed save, which the TOP TEN window reports.
    if (paths.hscFolder != paths.programFolder && !QDir().mkpath(paths.hscFolder))
        qCWarning(lcPaths, "Cannot create the records folder %s", qUtf8Printable(paths.hscFolder));
    qCDebug(lcPaths, "cues in %s, records in %s, sound module in %s",
            qUtf8Printable(paths.soundFolder), qUtf8Printable(paths.hscFolder),
            qUtf8Printable(paths.moduleFolders.join(u", "_qs)));
    return paths;
}
