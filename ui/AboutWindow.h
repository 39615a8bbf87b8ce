// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/TiledDialog.h"

class PictureStore;
class WebBrowser;

// About the game: title, credit line, picture, the home page button and OK. Either button closes
// it.
class AboutWindow : public TiledDialog {
    Q_OBJECT
public:
    AboutWindow(WebBrowser& browser, const PictureStore& pictures, QWidget* parent = nullptr);

private:
    void openHomePage();

    WebBrowser& browser_;
};
