// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Where the program finds its files and keeps its records.
//
// Run from its build folder, everything lies beside the program: the four cues, the sound module
// and the TOP TEN lists. An installed game is one that finds its data folder under its prefix
// (share/parilo beside bin/ or games/): its cues lie there, its module in the private library
// folder, and its records in the user's data folder (~/.local/share/parilo), never in the prefix,
// even when the prefix is writable.
//
// Paths hold names that are not UTF-8 as platform/FileNames.h keeps them.
struct AppPaths {
    QString programFolder;
    QString recordsFolder;
    QString soundFolder;
    // Where to look for the sound module, in order.
    QStringList moduleFolders;

    // The folders of the running program (needs a QCoreApplication). Creates the records folder of
    // an installed game. When no home folder is known, an installed game's recordsFolder is empty,
    // and the lists' paths are bare file names, which the TOP TEN files refuse with a message.
    static AppPaths forApplication();
    // The same choice for a program lying in programFolder, with the given records folder.
    static AppPaths locate(const QString& programFolder, const QString& recordsFolder);

    // The user's data folder by the XDG rules, from the bytes of XDG_DATA_HOME and HOME and the
    // home folder the account database names: XDG_DATA_HOME when it is an absolute path (a
    // relative one is invalid and ignored), otherwise .local/share in the home folder, which is
    // HOME when that is an absolute path and the account's home folder otherwise. Empty when no
    // home folder is known.
    // accountHome is asked only when it is needed: the account database may be a network service.
    static QString userDataFolder(const QByteArray& xdgDataHome, const QByteArray& home,
                                  const std::function<QByteArray()>& accountHome);
    // Makes folder with every missing folder above it, each of mode 0700 whatever the umask, as
    // the XDG rules ask of the folders a program makes for its user's data; folders that exist
    // are left as they are. Returns 0, or the errno of the failure.
    static int makePrivateFolder(const QString& folder);
    // Everything in one folder, as tests use it.
    static AppPaths inFolder(const QString& folder) { return {folder, folder, folder, {folder}}; }
};
