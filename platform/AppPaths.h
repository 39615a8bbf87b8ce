// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Where the program finds its files and keeps its records.
//
// Run from its build folder, everything lies beside the program: the four cues, the sound module
// and the TOP TEN lists. An installed game is one that finds its data folder under its prefix
// (share/parilo beside bin/ or games/): its cues lie there, its module in the private library
// folder, and its records in the user's data folder (~/.local/share/parilo), never in the prefix,
// even when the prefix is writable.
struct AppPaths {
    QString programFolder;
    QString hscFolder;
    QString soundFolder;
    // Where to look for the sound module, in order.
    QStringList moduleFolders;

    // The folders of the running program (needs a QCoreApplication). Creates the records folder of
    // an installed game.
    static AppPaths forApplication();
    // The same choice for a program lying in programFolder, with the given user data folder.
    static AppPaths locate(const QString& programFolder, const QString& userDataFolder);
    // Everything in one folder, as tests use it.
    static AppPaths inFolder(const QString& folder) { return {folder, folder, folder, {folder}}; }
};
