#pragma once

#include <QString>

// The maker's pages and the texts that point to them, kept in one place.
namespace webpages {
inline const QString homePage = u"https://parilo.example.org/"_qs;
inline const QString infoPage = u"https://parilo.example.org/spiel/"_qs;
} // namespace webpages
