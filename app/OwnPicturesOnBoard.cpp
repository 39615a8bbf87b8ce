// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/OwnPicturesOnBoard.h"

#include "pictures/PictureStore.h"
#include "platform/MessageBox.h"
#include "ui/MainWindow.h"

using namespace Qt::StringLiterals;

void putOwnPicturesOnBoard(const OwnPictures& own, PictureStore& store, MainWindow& window,
                           MessageBoxService& messages)
{
    if (!own.faces.isEmpty()) {
        store.adoptOwnFaces(own.faces, own.names);
        window.showPictures();
    }
    const QString text = own.message();
    if (text.isEmpty())
        return;
    const bool onlyTooFew =
        own.folderProblem.isEmpty() && own.fileProblems.isEmpty() && own.limits.isEmpty();
    messages.show(&window, text, u"Eigene Bilder"_s,
                  onlyTooFew ? MsgIcon::Information : MsgIcon::Exclamation, MsgButtons::Ok);
}
