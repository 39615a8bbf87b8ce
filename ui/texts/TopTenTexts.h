// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

struct Level;

// The TOP TEN lists: the levels' titles that name a list, the window's captions, its congratulation
// and its headings and buttons. Their message boxes are in MessageTexts, a line read in words in
// SpokenTexts.
namespace texts {

QString levelTitle(const Level& level); // "Leicht (18 Bildpaare)"
QString topTenCaption();
QString listCaption(const QString& levelTitle); // a level's list opened from the menu
// The congratulation on a fresh result that scrolls through the window's caption; it ends in an
// arrow, ">>>>>", that leads round to its beginning.
QString banner(const QString& playerName, int place, const QString& levelTitle);
QString movesHeading();
QString timeHeading();
QString dateHeading();
QString nameHeading();
QString topTenOkButton();
QString topTenOkTip();
QString deleteAllButton();
QString deleteAllTip();

} // namespace texts
