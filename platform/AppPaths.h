// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Where the program keeps its files. The sound cues lie in programFolder; the TOP TEN lists live
// in hscFolder, which is the program's folder when it is writable and otherwise the user's data
// folder, so that an installed game still keeps its records.
struct AppPaths {
    QString programFolder;
    QString hscFolder;

    // The folders of the running program (needs a QCoreApplication).
    static AppPaths forApplication();
    // Both folders the same, as tests use them.
    static AppPaths inFolder(const QString& folder) { return {folder, folder}; }
};
