// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/PictureStore.h"

#include "pictures/FaceNames.h"

#include <QGuiApplication>

// Uses the prepared images when preparedSuit accepts this screen's device pixel ratio, else
// decodes the resource files. qGuiApp is dereferenced, so a QGuiApplication must exist first.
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
        faces[std::size_t(k)] = QPixmap::fromImage(std::move(images.faces[std::size_t(k)]));
    cardBack = QPixmap::fromImage(std::move(images.back));
    backgroundTile = QPixmap::fromImage(std::move(images.tile));
    soundOnPicture = QPixmap::fromImage(std::move(images.soundOn));
    soundOffPicture = QPixmap::fromImage(std::move(images.soundOff));
    smiley = QPixmap::fromImage(std::move(images.smiley));
    aboutPicture = QPixmap::fromImage(std::move(images.about));
    // Each image of the list becomes one size of the same icon.
    for (QImage& image : images.appIcon)
        appIcon.addPixmap(QPixmap::fromImage(std::move(image)));
    dialogIcon.addPixmap(QPixmap::fromImage(std::move(images.dialogIcon)));
}

void PictureStore::adoptOwnFaces(const QList<QImage>& ownFaces, const QStringList& names)
{
    // Own faces replace only faces 0 to n-1. With 18 own pictures, faces 18 to 41 stay the game's
    // own, and more than faceCount are cut off.
    ownFaceCount_ = int(std::min<qsizetype>(ownFaces.size(), faceCount));
    for (int k = 0; k < ownFaceCount_; ++k)
        faces[std::size_t(k)] = QPixmap::fromImage(ownFaces[k]);
    ownNames_ = names.mid(0, ownFaceCount_);
}

QString PictureStore::faceName(int face) const
{
    // Own names cover only the first ownNames_.size() faces. Any later face, including one whose
    // own name was missing, gets the built-in name through the global ::faceName.
    if (face >= 0 && face < ownNames_.size())
        return ownNames_[face];
    return ::faceName(face);
}
