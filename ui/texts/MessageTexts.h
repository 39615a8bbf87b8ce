// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The message boxes' texts and titles. Why a TOP TEN file failed is said in FileTexts; the help
// pages are in HelpTexts.
namespace texts {

// Titles.
QString attentionTitle(); // "ACHTUNG !"
QString errorTitle();     // "FEHLER !"
QString faultTitle();     // "Fehler": a choice missing in the setup
QString sorryTitle();
QString topTenTitle();
QString questionTitle(); // "ACHTUNG": before every TOP TEN entry is deleted
QString ownPicturesTitle();

// The setup dialog refuses a confirmation.
QString enterName();
QString nameWithoutBlanks();
QString nameWithoutSpecialCharacters(); // a TOP TEN file holds neither "/" nor most other signs
QString chooseStarter();

// The TOP TEN lists.
QString noEntriesYet();
QString notInTopTen();
QString resultNotEntered(); // after why the list could not be saved
QString listBusy(const QString& levelTitle);
QString reallyDeleteAll();
QString entriesKept(); // after why the list could not be emptied

} // namespace texts
