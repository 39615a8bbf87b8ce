// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {
bool folderIsWritable(const QString& folder)
{
    // QFileInfo::isWritable does not see read-only mounts or ACLs: try a real file.
    QTemporaryFile probe(folder + u"/.parilo-write-probe-XXXXXX"_qs);
    return probe.open();
}
} // namespace

AppPaths AppPaths::forApplication()
{
    const QString program = QCoreApplication::applicationDirPath();
    if (folderIsWritable(program))
        return {program, program};
    QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return {program, data};
}
