// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/WebBrowser.h"

#include <QDesktopServices>

void QtWebBrowser::open(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}
