// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/HelpPages.h"

#include "platform/MessageBox.h"
#include "ui/texts/HelpTexts.h"

void showHelpPages(MessageBoxService& messages, QWidget* parent)
{
    const QString page1 = texts::helpPage1();
    const QString page2 = texts::helpPage2();
    // The loop runs until an answer other than OK on page 1 or Yes on page 2. Yes on page 2 starts
    // the loop again at page 1. The page texts are fetched once, before the loop.
    for (;;) {
        if (messages.show(parent, page1, texts::helpPageTitle(1), MsgIcon::Information,
                          MsgButtons::OkCancel)
            != MsgResult::Ok)
            return;
        if (messages.show(parent, page2, texts::helpPageTitle(2), MsgIcon::Information,
                          MsgButtons::YesNo)
            != MsgResult::Yes)
            return;
    }
}
