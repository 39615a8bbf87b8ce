// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/PictureStore.h"

#include <QGuiApplication>

PictureStore::PictureStore()
    : PictureStore(preparedSuit(qGuiApp->devicePixelRatio()) ? prepared() : decodePictureFiles())
{}

PictureStore::PictureStore(Images images)
{
    adopt(std::move(images));
}

void PictureStore::adopt(Images images)
{
    for (int k = 0; k < faceCount; ++k)
        imgB[std::size_t(k)] = QPixmap::fromImage(std::move(images.faces[std::size_t(k)]));
    picFZ = QPixmap::fromImage(std::move(images.back));
    picKachel = QPixmap::fromImage(std::move(images.tile));
    imgTonan = QPixmap::fromImage(std::move(images.soundOn));
    imgTonaus = QPixmap::fromImage(std::move(images.soundOff));
    smiley = QPixmap::fromImage(std::move(images.smiley));
    aboutPicture = QPixmap::fromImage(std::move(images.about));
    for (QImage& image : images.appIcon)
        appIcon.addPixmap(QPixmap::fromImage(std::move(image)));
    dialogIcon.addPixmap(QPixmap::fromImage(std::move(images.dialogIcon)));
}
