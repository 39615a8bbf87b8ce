// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/TiledDialog.h"

class PictureStore;
class QPushButton;
class WebBrowser;

// frmAbout: title, credit line, picture, the home page button and OK. Either button closes it.
class AboutWindow : public TiledDialog {
    Q_OBJECT
public:
    AboutWindow(WebBrowser& browser, const PictureStore& pictures, QWidget* parent = nullptr);

private:
    void endProgram();
    void cmdWWWTamrik_Click();

    WebBrowser& browser_;
    QPushButton* endButton = nullptr;
    QPushButton* cmdWWWTamrik = nullptr;
};
