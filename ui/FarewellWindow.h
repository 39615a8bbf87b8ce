// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/TiledDialog.h"

class PictureStore;
class WebBrowser;

// The last window of the program. Each of its three buttons closes it; the program ends when it
// has closed.
class FarewellWindow : public TiledDialog {
    Q_OBJECT
public:
    FarewellWindow(WebBrowser& browser, const PictureStore& pictures, QWidget* parent = nullptr);

private:
    void openPage(const QUrl& page);

    WebBrowser& browser_;
};
