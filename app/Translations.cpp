// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

// Sets German (Germany) as the default locale first, since the load call below picks its file
// through QLocale(). It then loads Qt's "qtbase" catalogue from Qt's translations folder into a
// translator owned by app. It returns false with a warning when that file is missing, otherwise
// whether installing succeeded.
bool installGermanTranslations(QCoreApplication& app)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* qtGerman = new QTranslator(&app);
    if (!qtGerman->load(QLocale(), u"qtbase"_s, u"_"_s,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qWarning("Qt's German translations are missing: its own buttons stay English.");
        return false;
    }
    return QCoreApplication::installTranslator(qtGerman);
}
