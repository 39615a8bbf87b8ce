// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/FileNames.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <cerrno>
#include <sys/stat.h>

namespace filenames {

// Makes folder with every missing folder above it, each of mode 0700 whatever the umask, as the
// XDG rules ask of the folders a program makes for its user's data; folders that exist are left
// as they are. Returns 0, or the errno of the failure. Header only, so that the records can make
// their folder again without the rest of the platform layer.
inline int makePrivateFolder(const QString& folder)
{
    const QByteArray path = toNative(QDir::cleanPath(folder));
    struct stat status{};
    if (::stat(path.constData(), &status) == 0)
        return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
    // Every folder on the way, from the top: one that is there is passed, a missing one is made.
    for (qsizetype end = path.indexOf('/', 1);; end = path.indexOf('/', end + 1)) {
        const QByteArray part = end < 0 ? path : path.left(end);
        if (::mkdir(part.constData(), 0700) == 0)
            ::chmod(part.constData(), 0700); // the umask may have taken the owner's bits too
        else if (errno != EEXIST)
            return errno;
        if (end < 0)
            break;
    }
    if (::stat(path.constData(), &status) != 0)
        return errno;
    return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
}

} // namespace filenames
