// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>

// The maker's pages, kept in one place. The addresses live under a reserved example domain until
// the game has a site of its own.
namespace webpages {

using namespace Qt::StringLiterals;

// Shown as it stands on the web-address buttons, so it stays short enough for them.
inline const QString homePageAddress = u"tamrik.example.org"_s;
inline const QUrl homePage{u"https://"_s + homePageAddress + u'/'};
inline const QUrl infoPage = homePage.resolved(QUrl(u"parilo/"_s));

} // namespace webpages
