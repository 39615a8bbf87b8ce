// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/texts/TopTenTexts.h"

#include "game/Level.h"

#include <QCoreApplication>

namespace texts {

// Builds the TOP TEN window's texts, each through QCoreApplication::translate under the context
// "TopTenTexts", so an installed translator can replace the German source. levelTitle chooses by
// object identity among the Level singletons, and listCaption and banner fill their %-markers
// after translation, so a translation has to keep those markers.
QString levelTitle(const Level& level)
{
    // Addresses are compared, not values, so only the objects from Level::easy() and
    // Level::medium() match; any other Level, a copy of easy included, gets the hard title.
    if (&level == &Level::easy())
        return QCoreApplication::translate("TopTenTexts", "Leicht (18 Bildpaare)");
    if (&level == &Level::medium())
        return QCoreApplication::translate("TopTenTexts", "Mittel (30 Bildpaare)");
    return QCoreApplication::translate("TopTenTexts", "Schwer (42 Bildpaare)");
}

QString topTenCaption()
{
    return QCoreApplication::translate("TopTenTexts", "TOP TEN");
}

QString listCaption(const QString& levelTitle)
{
    return QCoreApplication::translate("TopTenTexts", "TOP TEN für die Spielstärke   :  %1")
        .arg(levelTitle);
}

QString banner(const QString& playerName, int place, const QString& levelTitle)
{
    // The place is turned into digits and all three values fill %1 to %3 in one pass, so place 3
    // reads "3. Platz" and a name holding "%2" stays as typed.
    return QCoreApplication::translate(
               "TopTenTexts",
               "BRAVO   %1 !! Glückwunsch  zum %2. Platz in der Liste : %3   >>>>>  ")
        .arg(playerName, QString::number(place), levelTitle);
}

QString movesHeading()
{
    return QCoreApplication::translate("TopTenTexts", "Züge");
}

QString timeHeading()
{
    return QCoreApplication::translate("TopTenTexts", "Zeit");
}

QString dateHeading()
{
    return QCoreApplication::translate("TopTenTexts", "Datum");
}

QString nameHeading()
{
    return QCoreApplication::translate("TopTenTexts", "Name");
}

QString topTenOkButton()
{
    return QCoreApplication::translate("TopTenTexts", "&OK");
}

QString topTenOkTip()
{
    return QCoreApplication::translate("TopTenTexts", "Alles klar, ich will hier weg !!!");
}

QString deleteAllButton()
{
    return QCoreApplication::translate("TopTenTexts", "&Löschen");
}

QString deleteAllTip()
{
    return QCoreApplication::translate("TopTenTexts", "ALLE TopTen Einträge löschen");
}

} // namespace texts
