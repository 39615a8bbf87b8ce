// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What "parilo --help" and "parilo --version" print, and the line a wrong start ends with. The
// options' own names stay as they are typed.
namespace texts {

QString programDescription();
QString helpOption();
QString versionOption();
QString picturesOption();
QString folderValue(); // the value of --bilder in the help: ORDNER
QString choosePicturesOption();
QString zoomOption();
QString factorValue(); // the value of --zoom in the help: FAKTOR
QString qtOptionValue();

QString unexpectedArgument(const QString& argument);
QString picturesNeedFolder();
QString picturesOptionsExclusive();
QString noZoomFactor(const QString& value);
QString startRefused(const QString& error); // the whole message, ending in a line feed

QString versionText(const QString& version);

} // namespace texts
