// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pictures/PictureFiles.h"

#include <QIcon>
#include <QPixmap>
#include <QStringList>
#include <array>

// The game's own pictures, ready once the store is created and shared from then on. Readers get
// the store's pixmap objects themselves (implicitly shared, same cacheKey), so a card showing the
// back shows the very picture of cardBack and identity tells face-down from face-up.
class PictureStore {
public:
    static constexpr int faceCount = PictureImages::faceCount;
    using Images = PictureImages;

    // The pictures that the build made card-ready (see cardReadyPictures): nothing is decoded.
    static Images prepared();
    // Whether the prepared pictures suit screens whose highest device pixel ratio is this. On
    // denser screens a card has more pixels than a prepared face, so the files are decoded at
    // their own size instead and the cards stay sharp.
    static bool preparedSuit(qreal devicePixelRatio) { return devicePixelRatio == 1.0; }

    PictureStore();                       // the pictures for the application's screens
    explicit PictureStore(Images images); // takes pictures made beforehand (GUI thread)

    // A store whose pictures arrive later through adopt(): start-up builds its windows while a
    // second thread decodes, and shows the pictures once they are there.
    struct Later {};
    explicit PictureStore(Later) {}
    void adopt(Images images);
    // The player's own pictures, card-ready, replace the first faces; the rest stay the game's
    // own. Their names are what faceName() tells of them. Comes after adopt(), which would put
    // the game's faces back.
    void adoptOwnFaces(const QList<QImage>& ownFaces, const QStringList& names);
    int ownFaceCount() const { return ownFaceCount_; }
    // What face k shows, for a screen reader: the own picture's name or the game's own.
    QString faceName(int face) const;

    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    std::array<QPixmap, faceCount> faces; // face k belongs to pair number k
    QPixmap cardBack;                     // card back, 45 x 60 with transparent corners
    QPixmap backgroundTile;               // background tile, 272 x 359
    QPixmap soundOnPicture;               // sound switch: cues on
    QPixmap soundOffPicture;              // sound switch: cues off
    QPixmap smiley;                       // marks the player to move
    QPixmap aboutPicture;                 // About window, 90 x 118
    QIcon appIcon;                        // the program's icon (32 x 32 and larger renderings)
    QIcon dialogIcon; // setup dialog and TOP TEN window: red car, chequered flag

private:
    int ownFaceCount_ = 0;
    QStringList ownNames_;
};
