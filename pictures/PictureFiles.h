// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <array>

// The game's pictures as plain images, one member per picture of the store.
struct PictureImages {
    static constexpr int faceCount = 42;
    std::array<QImage, faceCount> faces;
    QImage back, tile, soundOn, soundOff, smiley, about, dialogIcon;
    QList<QImage> appIcon;
};

// The picture files compiled into the program (res/), decoded as they are: every face at its own
// size. Decoding needs no GUI and may run on any thread once the application object exists.
PictureImages decodePictureFiles();

// A card place is 45 x 60 pixels, and every face is stretched to it.
inline constexpr QSize cardSize{45, 60};

// A face as a card shows it on a screen of ordinary density: drawn as a card draws it, stretched
// smoothly to the card, over a transparent card.
QImage cardFace(const QImage& face);

// The pictures as the game shows them on a screen of ordinary density: every face as a card shows
// it, the other pictures in the pixel format of the window system's pictures. The build keeps
// this form in the program (PreparedPictures.cpp), so that start-up decodes nothing.
PictureImages cardReadyPictures(const PictureImages& decoded);
