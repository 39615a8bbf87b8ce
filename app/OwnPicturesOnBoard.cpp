// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/OwnPicturesOnBoard.h"

#include "game/Dealing.h"
#include "game/Game.h"
#include "pictures/PictureStore.h"
#include "platform/MessageBox.h"
#include "ui/MainWindow.h"
#include "ui/texts/MessageTexts.h"

namespace {
// Dealt and not yet over: some card lies face down.
bool gameInPlay(const Game& game)
{
    if (game.gameOver())
        return false;
    for (int card = 0; card < boardSize; ++card) {
        if (game.shownFace(card) == Game::back)
            return true;
    }
    return false;
}
} // namespace

void putOwnPicturesOnBoard(const OwnPictures& own, PictureStore& store, MainWindow& window,
                           MessageBoxService& messages)
{
    if (!own.faces.isEmpty()) {
        auto adopt = [&store, &window, faces = own.faces, names = own.names] {
            store.adoptOwnFaces(faces, names);
            window.showPictures();
        };
        if (gameInPlay(window.game())) {
            // A game begun before the pictures were read keeps the faces it was dealt with; the
            // own pictures come with the next deal, while every card lies face down.
            auto* once = new QObject(&window);
            Game* game = &window.game();
            QObject::connect(game, &Game::boardChanged, once, [game, once, adopt] {
                QObject::disconnect(game, nullptr, once, nullptr);
                once->deleteLater();
                adopt();
            });
        } else {
            adopt();
        }
    }
    const QString text = own.message();
    if (text.isEmpty())
        return;
    const bool onlyTooFew =
        own.folderProblem.isEmpty() && own.fileProblems.isEmpty() && own.limits.isEmpty();
    messages.show(&window, text, texts::ownPicturesTitle(),
                  onlyTooFew ? MsgIcon::Information : MsgIcon::Exclamation, MsgButtons::Ok);
}
