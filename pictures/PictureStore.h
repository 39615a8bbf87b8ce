// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <array>

// The game's own pictures, decoded once when the store is created and shared from then on.
// Readers get the store's pixmap objects themselves (implicitly shared, same cacheKey), so a card
// showing the back shows the very picture of picFZ and identity tells face-down from face-up.
class PictureStore {
public:
    static constexpr int faceCount = 42;

    // The pictures decoded into plain images. Decoding needs no GUI and may run on any thread,
    // even before the application object exists, so start-up can overlap it with other work.
    struct Images {
        std::array<QImage, faceCount> faces;
        QImage back, tile, soundOn, soundOff, smiley, about, dialogIcon;
        QList<QImage> appIcon;
    };
    static Images decodeAll();

    PictureStore();                       // decodes every picture from the program's resources
    explicit PictureStore(Images images); // takes pictures decoded beforehand (GUI thread)

    // A store whose pictures arrive later through adopt(): start-up builds its windows while a
    // second thread decodes, and shows the pictures once they are there.
    struct Later {};
    explicit PictureStore(Later) {}
    void adopt(Images images);
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    std::array<QPixmap, faceCount> imgB; // face k belongs to pair number k
    QPixmap picFZ;                       // card back, 45 x 60 with transparent corners
    QPixmap picKachel;                   // background tile, 272 x 359
    QPixmap imgTonan;                    // sound switch: cues on
    QPixmap imgTonaus;                   // sound switch: cues off
    QPixmap smiley;                      // marks the player to move
    QPixmap aboutPicture;                // About window, 90 x 118
    QIcon appIcon;                       // the program's icon (32 x 32 and larger renderings)
    QIcon dialogIcon;                    // setup dialog and TOP TEN window: red car, chequered flag
};
