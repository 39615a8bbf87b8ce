// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QUrl>

// Opens a web page in the user's browser. The outcome is not reported: the callers go on either
// way.
class WebBrowser {
public:
    virtual ~WebBrowser() = default;
    virtual void open(const QUrl& url) = 0;
};

class QtWebBrowser final : public WebBrowser {
public:
    void open(const QUrl& url) override;
};
